/*
 * Mirrors an item's visual through its local scale.
 */
#include "GameCore/Player/FarWeaponItem.h"

#include "engine/core/Transform.h"

void FarWeaponItem::SetHand(bool isLeft) {
    transform().SetLocalScale(isLeft ? glm::vec3(1.0f, 1.0f, 1.0f) : glm::vec3(-1.0f, 1.0f, 1.0f));
}
