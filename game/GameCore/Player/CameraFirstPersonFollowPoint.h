#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

class PlayerController;

// The first-person camera's anchor: it bobs up and down while the hero walks and eases back to
// where it started when the hero stands.
class CameraFirstPersonFollowPoint : public eng::Component {
public:
    static constexpr float MIN_WALK_SPEED = 0.1f;  // world units per second

    float bobFrequency = 3.0f;   // radians of bob per world unit walked
    float bobAmplitude = 0.12f;  // world units at full speed
    float smooth = 5.0f;         // share of the way to the target per second

    void Inject(eng::DiContainer& container) override;
    void OnStart() override;
    void OnUpdate() override;

    float BobTimer() const { return bobTimer; }

private:
    PlayerController* _playerController = nullptr;  // injected; not owned; may be none
    float bobTimer = 0.0f;                          // the bob's phase, radians
    glm::vec3 startLocalPos{0.0f};                  // the local position at start
};
