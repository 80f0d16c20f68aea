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
    _baseScale = _transform->localScale;
}

glm::vec3 CharacterSpriteUpdater::GetAxis(const eng::Transform& t, Direction d) {
    switch (d) {
        case Direction::posX: return t.right();
        case Direction::negX: return -t.right();
        case Direction::posY: return t.up();
        case Direction::negY: return -t.up();
        case Direction::posZ: return t.forward();
        case Direction::negZ: return -t.forward();
    }
    return glm::vec3(1.0f);
}

void CharacterSpriteUpdater::SetAxix(eng::Transform& t, Direction d, const glm::vec3& v) {
    switch (d) {
        case Direction::posX:
        case Direction::negX: t.SetRotation(eng::FromToRotation(eng::WORLD_RIGHT, v)); return;
        case Direction::posY:
        case Direction::negY: t.SetRotation(eng::FromToRotation(eng::WORLD_UP, v)); return;
        case Direction::posZ:
        case Direction::negZ: t.SetRotation(eng::LookRotation(v, eng::WORLD_UP)); return;
    }
}

void CharacterSpriteUpdater::OnLateUpdate() {
    if (!_transform) return;
    if (isLookAtCameraMode) {
        _transform->SetRotation(eng::LookRotation(eng::WORLD_FORWARD, _transform->up()));
        return;
    }
    if (!_parentBone) return;

    glm::vec3 onScreen = GetAxis(*_parentBone, boneDirection);
    onScreen.z = 0.0f;
    const float length = glm::length(onScreen);
    const glm::vec3 direction = length > MIN_BONE_LENGTH ? onScreen / length : glm::vec3(0.0f);
    SetAxix(*_transform, planeDirection, direction);

    glm::vec3 scale = _baseScale;
    switch (planeDirection) {
        case Direction::posX:
        case Direction::negX: scale.x *= length; break;
        case Direction::posY:
        case Direction::negY: scale.y *= length; break;
        case Direction::posZ:
        case Direction::negZ: scale.z *= length; break;
    }
    _transform->localScale = scale;

    if (_flipX) _transform->localRotation = _transform->localRotation * eng::AngleAxis(180.0f, eng::WORLD_RIGHT);
    if (_flipY) _transform->localRotation = _transform->localRotation * eng::AngleAxis(180.0f, eng::WORLD_UP);
    if (_flipZ) _transform->localRotation = _transform->localRotation * eng::AngleAxis(180.0f, eng::WORLD_FORWARD);
}
