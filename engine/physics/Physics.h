#pragma once

#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <limits>

namespace eng {

class Collider;
class Engine;
class Joint;
class Rigidbody;

// The physics world's settings; each engine starts with these defaults.
struct PhysicsSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};  // units/s²
    // Non-kinematic bodies rest on the plane y = 0: they stop there and lose their downward speed
    // (ragdoll parts land instead of falling forever).
    bool groundPlane = true;
    // Share of the horizontal and turning speed a body resting on the ground loses per second.
    float groundFriction = 5.0f;
};

// Raycasts against the active colliders, and the physics step. The engine runs Simulate with
// the fixed step after each step's every-physics-step callbacks; the hook is installed when the
// physics world is first used (a body, joint or collider enabled, a raycast, the settings).
class Physics {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    static PhysicsSettings& Settings();

    // The nearest hit of a ray against active colliders on the layers of layerMask. A zero
    // direction hits nothing. Equal distances go to the collider enabled first.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = INFINITE_DISTANCE, int layerMask = Layers::ALL_MASK);

    // One step of dt seconds: bodies integrate (in enabling order), then joints hold theirs.
    static void Simulate(float dt);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    static void Add(Collider* c);
    static void Remove(Collider* c);
    static void Add(Rigidbody* b);
    static void Remove(Rigidbody* b);
    static void Moves(Rigidbody* b);  // an enabled body stopped being kinematic
    static void Add(Joint* j);
    static void Remove(Joint* j);
};

}  // namespace eng
