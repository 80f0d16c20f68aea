/*
 * Turns the coin's world z into its drawing order each frame, so depth decides overlap.
 */
#include "Loot/LootCoinsIcon.h"

#include "Utilites/SortingSpritesUtilite.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SortingGroup.h"

void LootCoinsIcon::OnUpdate() {
    if (_sortingGroup)
        _sortingGroup->sortingOrder = SortingSpritesUtilite::GetSortingOrderByZPosition(transform().position().z);
}
