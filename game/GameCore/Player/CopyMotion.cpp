/*
 * Feeds a limb's rotation, or its inverse, to a joint as the target on each update. OnCreate must
 * have run first, as it finds or adds the joint.
 */
#include "GameCore/Player/CopyMotion.h"

#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"

CopyMotion::CopyMotion(eng::Transform* targetLimb, bool isInvert) : _isInvert(isInvert) {
    SetTargetLimb(targetLimb);
}

void CopyMotion::SetTargetLimb(eng::Transform* targetLimb) {
    _targetLimb.Reset(targetLimb ? targetLimb->gameObject() : nullptr);
}

void CopyMotion::OnCreate() {
    eng::Joint* joint = gameObject()->GetComponent<eng::Joint>();
    if (!joint) joint = gameObject()->AddComponent<eng::Joint>();
    _joint.Reset(joint);
}

void CopyMotion::OnUpdate() {
    eng::SceneObject* limb = _targetLimb.Get();
    eng::Joint* joint = _joint.Get();
    // Either object may be gone; the joint then keeps its last target.
    if (!limb || !joint) return;
    const glm::quat rotation = limb->transform().rotation();
    joint->targetRotation = _isInvert ? glm::inverse(rotation) : rotation;
}
