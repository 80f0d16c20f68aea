#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace eng {

struct PhysicsSettings;

// A body moved by the physics step: gravity, forces and torques, explicit integration of its
// transform's world position and rotation. No collisions beyond the optional ground plane
// (PhysicsSettings). A kinematic body is left where its transform puts it and ignores forces.
// Integrates while active and enabled; forces added while it is not are dropped.
class Rigidbody : public Component {
public:
    float mass = 1.0f;         // kg
    float inertia = 1.0f;      // kg·m², the same about every axis
    float drag = 0.0f;         // share of the speed lost per second
    float angularDrag = 0.05f; // share of the turning speed lost per second
    bool useGravity = true;
    glm::vec3 velocity{0.0f};         // world units per second
    glm::vec3 angularVelocity{0.0f};  // radians per second about a world axis

    bool isKinematic() const { return _isKinematic; }
    // Forces owed when it turns kinematic are dropped at the next physics step, as a kinematic
    // body's always are.
    void SetKinematic(bool kinematic);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    void Integrate(float dt, const PhysicsSettings& settings);

    // Force and Acceleration modes, as accelerations owed to the next step.
    glm::vec3 _acceleration{0.0f};
    glm::vec3 _angularAcceleration{0.0f};
    bool _isKinematic = false;
    bool _stepped = false;             // in the physics step's list
    std::uint64_t _enabledOrder = 0;   // when it was enabled, among the bodies; 0 while it is not
};

}  // namespace eng
