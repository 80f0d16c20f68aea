/*
 * Ties one body to another around each physics step: Anchor takes the offset before the bodies
 * integrate, and Hold puts the body back at that offset afterwards. Both ask HeldBody first, so a
 * joint with nothing to hold leaves the body alone.
 */
#include "engine/physics/Joint.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

namespace eng {

void Joint::OnEnable() { Physics::Add(this); }
void Joint::OnDisable() { Physics::Remove(this); }

Rigidbody* Joint::HeldBody() const {
    Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
    if (!body || body->isKinematic() || !body->isActiveAndEnabled()) return nullptr;
    Rigidbody* other = connectedBody.Get();
    if (!other || !other->isActiveAndEnabled()) return nullptr;
    return body;
}

void Joint::Anchor() {
    Rigidbody* body = HeldBody();
    Rigidbody* other = connectedBody.Get();
    // The offset is taken once per connected body and kept, so movement during later steps does
    // not shift it.
    if (!body || _anchoredTo == other) return;
    const Transform& frame = other->transform();
    // Undoing the frame's rotation lets the offset turn with it: a world offset of (1, 0, 0) from
    // a frame turned 90° about y is stored as (0, 0, 1).
    _anchor = glm::inverse(frame.rotation()) * (body->transform().position() - frame.position());
    _anchoredTo = other;
}

void Joint::Hold() {
    Rigidbody* body = HeldBody();
    if (!body) return;
    Rigidbody* other = connectedBody.Get();
    Transform& self = body->transform();
    const Transform& frame = other->transform();
    const glm::vec3 framePosition = frame.position();
    const glm::quat frameRotation = frame.rotation();
    self.SetPosition(framePosition + frameRotation * _anchor);
    self.SetRotation(glm::normalize(frameRotation * targetRotation));
    // The held body moves with its connection, so it leaves with that speed if the joint lets go.
    body->velocity = other->velocity;
    body->angularVelocity = other->angularVelocity;
}

}  // namespace eng
