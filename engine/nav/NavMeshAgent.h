#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace eng {

// Walks its object straight toward a destination over the ground plane (the transform keeps its
// height) and halts at the stopping distance. There is no mesh: every point is reachable.
// The agent works from its transform's position on every update, so enabling it (or moving the
// transform while it is disabled) places it where its transform is. Moves in the frame's
// navigation phase by the frame's scaled time, while active and enabled; disabling drops the path.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;             // units per second
    float angularSpeed = 120.0f;    // degrees per second, for updateRotation
    float stoppingDistance = 0.0f;  // horizontal units from the destination
    // When set, the transform turns (about the vertical) toward the way it moves.
    bool updateRotation = true;
    // Holds the agent where it is; setting a destination leaves it as it is.
    bool isStopped = false;

    // False (logged) when the agent is not active and enabled; the path is then unchanged.
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& destination() const { return _destination; }
    bool hasPath() const { return _hasPath; }
    // Horizontal distance to the destination; 0 without a path.
    float remainingDistance() const;
    // Displacement of the last update per second; zero while standing.
    const glm::vec3& velocity() const { return _velocity; }

    void OnEnable() override;
    void OnDisable() override;

    // Moves every active agent by dt seconds (the engine's navigation phase calls this).
    static void UpdateAll(float dt);

private:
    void Move(float dt);

    glm::vec3 _destination{0.0f};
    glm::vec3 _velocity{0.0f};
    bool _hasPath = false;
};

}  // namespace eng
