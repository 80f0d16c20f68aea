/*
 * Moves the camera anchor's local position each update towards its start position plus a sine bob
 * driven by the hero's horizontal speed.
 */
#include "GameCore/Player/CameraFirstPersonFollowPoint.h"

#include "GameCore/Player/PlayerController.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

void CameraFirstPersonFollowPoint::Inject(eng::DiContainer& container) {
    _playerController = container.Resolve<PlayerController>();
}

void CameraFirstPersonFollowPoint::OnStart() { startLocalPos = transform().localPosition(); }

void CameraFirstPersonFollowPoint::OnUpdate() {
    if (!_playerController) return;
    const float dt = eng::GameTime().deltaTime;
    const glm::vec3 velocity = _playerController->Velocity();
    const float speed = glm::length(glm::vec2(velocity.x, velocity.z));
    glm::vec3 target = startLocalPos;
    if (speed > MIN_WALK_SPEED) {
        // The phase grows with distance, not time: two units walked add 6 radians at the default
        // frequency.
        bobTimer += speed * dt * bobFrequency;
        target.y += std::min(speed, 1.0f) * bobAmplitude * std::sin(bobTimer);
    } else {
        bobTimer = 0.0f;
    }
    // The clamp stops a long frame overshooting: 0.3 seconds at 5 would give 1.5.
    const float t = std::clamp(dt * smooth, 0.0f, 1.0f);
    transform().SetLocalPosition(glm::mix(transform().localPosition(), target, t));
}
