/*
 * Each update sums an aimed roll from the hero's horizontal speed and current blow, then eases the
 * stored roll towards it; without a hero the aim is zero.
 */
#include "content/NearHandsSway.h"

#include "GameCore/Player/PlayerView.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {
constexpr float MIN_WALK_SPEED = 0.1f;  // world units per second
}  // namespace

void NearHandsSway::OnUpdate() {
    PlayerView* hero = _hero.Get();
    const float dt = eng::GameTime().deltaTime;
    float aim = 0.0f;
    if (hero) {
        const glm::vec3 v = hero->Velocity();
        const float speed = std::sqrt(v.x * v.x + v.z * v.z);
        if (speed > MIN_WALK_SPEED) {
            // One stepLength is a full sine turn: with 1.6, after 0.4 units the sine is 1 and the
            // roll 4 degrees.
            _stepPhase = std::fmod(_stepPhase + speed * dt / stepLength * glm::two_pi<float>(), glm::two_pi<float>());
            aim += walkRoll * std::sin(_stepPhase);
        } else {
            _stepPhase = 0.0f;
        }
        if (eng::Animator* animator = hero->Animator()) {
            const float swing = attackRoll * std::sin(glm::pi<float>() * std::clamp(animator->NormalizedTime(), 0.0f, 1.0f));
            if (animator->IsInState("LAttack")) aim += swing;
            if (animator->IsInState("RAttack")) aim -= swing;
        }
    }
    // The clamp prevents overshooting on long frames: a dt of 0.2 gives 1.6, cut to 1, which lands
    // on the aim.
    _roll += (aim - _roll) * std::clamp(dt * settle, 0.0f, 1.0f);
    transform().SetLocalRotation(eng::Euler(0.0f, 0.0f, _roll));
}
