/*
 * Computes the sorting order from the world z once, at start; moving the object later does not
 * update it.
 */
#include "BattleField/StaticBattleFieldObject.h"

#include "Utilites/SortingSpritesUtilite.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SortingGroup.h"

void StaticBattleFieldObject::OnStart() {
    if (auto* group = gameObject()->GetComponent<eng::SortingGroup>())
        group->sortingOrder = SortingSpritesUtilite::GetSortingOrderByZPosition(transform().position().z);
}
