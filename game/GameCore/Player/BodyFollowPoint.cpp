/*
 * Copies the followed object's x and z each update and holds y at 0, through a handle that may
 * read none.
 */
#include "GameCore/Player/BodyFollowPoint.h"

#include "engine/core/Transform.h"

BodyFollowPoint::BodyFollowPoint(eng::Transform* followed)
    : _flowTransform(followed ? followed->gameObject() : nullptr) {}

void BodyFollowPoint::OnUpdate() {
    eng::SceneObject* followed = _flowTransform.Get();
    if (!followed) return;
    const glm::vec3 p = followed->transform().position();
    transform().SetPosition({p.x, 0.0f, p.z});
}
