#include "BattleField/CharacterSpriteUpdater.h"

#include "engine/core/Transform.h"
#include "engine/math/Math.h"

#include <glm/geometric.hpp>

CharacterSpriteUpdater::CharacterSpriteUpdater(const Settings& settings)
    : boneDirection(settings.boneDirection),
      planeDirection(settings.planeDirection),
      isLookAtCameraMode(settings.isLookAtCameraMode),
      _flipX(settings.flipX),
      _flipY(settings.flipY),
      _flipZ(settings.flipZ) {}

void CharacterSpriteUpdater::OnStart() {
    _transform = &transform();
    _parentBone = _transform->parent();
    _baseScale = _transform->localScale();
}

namespace {

// An axis of a world rotation, as GetAxis reads it.
glm::vec3 AxisOf(const glm::quat& rotation, CharacterSpriteUpdater::Direction d) {
    using Direction = CharacterSpriteUpdater::Direction;
    switch (d) {
        case Direction::posX: return rotation * glm::vec3(1, 0, 0);
        case Direction::negX: return -(rotation * glm::vec3(1, 0, 0));
        case Direction::posY: return rotation * glm::vec3(0, 1, 0);
        case Direction::negY: return -(rotation * glm::vec3(0, 1, 0));
        case Direction::posZ: return rotation * glm::vec3(0, 0, 1);
        case Direction::negZ: return -(rotation * glm::vec3(0, 0, 1));
    }
    return glm::vec3(1.0f);
}

// The world rotation SetAxix gives; false for a value outside the enumeration.
bool AlignedRotation(CharacterSpriteUpdater::Direction d, const glm::vec3& v, glm::quat& rotation) {
    using Direction = CharacterSpriteUpdater::Direction;
    switch (d) {
        case Direction::posX:
        case Direction::negX: rotation = eng::FromToRotation(eng::WORLD_RIGHT, v); return true;
        case Direction::posY:
        case Direction::negY: rotation = eng::FromToRotation(eng::WORLD_UP, v); return true;
        case Direction::posZ:
        case Direction::negZ: rotation = eng::LookRotation(v, eng::WORLD_UP); return true;
    }
    return false;
}

}  // namespace

glm::vec3 CharacterSpriteUpdater::GetAxis(const eng::Transform& t, Direction d) { return AxisOf(t.rotation(), d); }

void CharacterSpriteUpdater::SetAxix(eng::Transform& t, Direction d, const glm::vec3& v) {
    glm::quat rotation;
    if (AlignedRotation(d, v, rotation)) t.SetRotation(rotation);
}

void CharacterSpriteUpdater::OnLateUpdate() {
    if (!_transform) return;
    if (isLookAtCameraMode) {
        _transform->SetRotation(eng::LookRotation(eng::WORLD_FORWARD, _transform->up()));
        return;
    }
    if (!_parentBone) return;

    // The bone's world rotation is read once: walking the parent chain is most of the cost.
    const glm::quat boneRotation = _parentBone->rotation();
    glm::vec3 onScreen = AxisOf(boneRotation, boneDirection);
    onScreen.z = 0.0f;
    const float length = glm::length(onScreen);
    const glm::vec3 direction = length > MIN_BONE_LENGTH ? onScreen / length : glm::vec3(0.0f);
    glm::quat rotation;
    if (AlignedRotation(planeDirection, direction, rotation)) {
        // As SetRotation does, with the parent's rotation already at hand.
        if (_transform->parent() == _parentBone)
            _transform->SetLocalRotation(glm::normalize(glm::inverse(boneRotation) * rotation));
        else
            _transform->SetRotation(rotation);
    }

    glm::vec3 scale = _baseScale;
    switch (planeDirection) {
        case Direction::posX:
        case Direction::negX: scale.x *= length; break;
        case Direction::posY:
        case Direction::negY: scale.y *= length; break;
        case Direction::posZ:
        case Direction::negZ: scale.z *= length; break;
    }
    _transform->SetLocalScale(scale);

    if (_flipX) _transform->SetLocalRotation(_transform->localRotation() * eng::AngleAxis(180.0f, eng::WORLD_RIGHT));
    if (_flipY) _transform->SetLocalRotation(_transform->localRotation() * eng::AngleAxis(180.0f, eng::WORLD_UP));
    if (_flipZ) _transform->SetLocalRotation(_transform->localRotation() * eng::AngleAxis(180.0f, eng::WORLD_FORWARD));
}
