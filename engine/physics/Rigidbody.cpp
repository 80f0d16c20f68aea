/*
 * Collects forces on a body and turns them into motion once per physics step. AddForce and
 * AddTorque either change the speeds at once or add to accelerations that Integrate uses up in the
 * next step. Enabling and disabling put the body in and out of the physics world, which calls
 * Integrate.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace eng {

namespace {
// A mass or inertia of zero would divide by zero; the body then counts as very light.
constexpr float MIN_MASS = 1e-7f;
}  // namespace

const char* ToString(ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: return "Force";
        case ForceMode::Acceleration: return "Acceleration";
        case ForceMode::Impulse: return "Impulse";
        case ForceMode::VelocityChange: return "VelocityChange";
    }
    return "Unknown";
}

void Rigidbody::SetKinematic(bool kinematic) {
    _isKinematic = kinematic;
    // Only this direction needs a call: a listed body that turns kinematic stays listed until the
    // next step clears its owed forces and drops it.
    if (!kinematic) Physics::Moves(this);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_isKinematic || !isActiveAndEnabled()) return;
    const float m = std::max(mass, MIN_MASS);
    switch (mode) {
        // Calls before a step add up: 10 N on 2 kg owes 5 units/s², while an impulse of 10 changes
        // the speed by 5 at once.
        case ForceMode::Force: _acceleration += force / m; break;
        case ForceMode::Acceleration: _acceleration += force; break;
        case ForceMode::Impulse: velocity += force / m; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (_isKinematic || !isActiveAndEnabled()) return;
    const float i = std::max(inertia, MIN_MASS);
    switch (mode) {
        case ForceMode::Force: _angularAcceleration += torque / i; break;
        case ForceMode::Acceleration: _angularAcceleration += torque; break;
        case ForceMode::Impulse: angularVelocity += torque / i; break;
        case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
}

void Rigidbody::OnEnable() { Physics::Add(this); }
void Rigidbody::OnDisable() {
    Physics::Remove(this);
    // Forces still owed must not act when the body is enabled again.
    _acceleration = glm::vec3(0.0f);
    _angularAcceleration = glm::vec3(0.0f);
}

void Rigidbody::Integrate(float dt, const PhysicsSettings& settings) {
    const glm::vec3 acceleration = _acceleration + (useGravity ? settings.gravity : glm::vec3(0.0f));
    const glm::vec3 angularAcceleration = _angularAcceleration;
    // Cleared before the kinematic check below, so that a body which just turned kinematic loses
    // what it was owed.
    _acceleration = glm::vec3(0.0f);
    _angularAcceleration = glm::vec3(0.0f);
    if (_isKinematic || !isActiveAndEnabled()) return;

    // Semi-implicit Euler: speeds first, then the pose moves by the new speeds.
    velocity += acceleration * dt;
    // The clamp makes strong drag stop the body instead of reversing it: drag 60 over 0.02 s gives
    // -0.2, used as 0.
    velocity *= Clamp01(1.0f - drag * dt);
    angularVelocity += angularAcceleration * dt;
    angularVelocity *= Clamp01(1.0f - angularDrag * dt);

    Transform& t = transform();
    glm::vec3 position = t.position() + velocity * dt;
    if (settings.groundPlane && position.y < 0.0f) {
        position.y = 0.0f;
        // Only downward speed is lost, so a body already moving up can still leave the ground.
        velocity.y = std::max(velocity.y, 0.0f);
        // With friction 5 and a step of 0.02 s, 0.9 of the speed is kept.
        const float keep = Clamp01(1.0f - settings.groundFriction * dt);
        velocity.x *= keep;
        velocity.z *= keep;
        angularVelocity *= keep;
    }
    t.SetPosition(position);

    const float turnRate = glm::length(angularVelocity);
    // A body that is not turning has no axis, and dividing by its zero rate would give NaN.
    if (turnRate > 0.0f) {
        // The turn goes on the left below because its axis is in world space; normalizing keeps
        // rounding errors from building up over many steps.
        const glm::quat turn = glm::angleAxis(turnRate * dt, angularVelocity / turnRate);
        t.SetRotation(glm::normalize(turn * t.rotation()));
    }
}

}  // namespace eng
