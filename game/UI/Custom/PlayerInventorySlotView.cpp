/*
 * Fills an inventory cell with its item's icon, the empty-cell sprite or nothing, after handing
 * the item and index to the base class.
 */
#include "UI/Custom/PlayerInventorySlotView.h"

#include "Config/Config.h"
#include "GameCore/Stats/EquipmentData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void PlayerInventorySlotView::Setup(std::shared_ptr<::EquipmentData> equipmentData, int slotIndex) {
    SetNewItemIconActive(false);
    eng::Image* icon = settings().icon;
    // An earlier empty Setup may have deactivated the icon, so it is switched on again before the
    // choice below.
    if (icon) icon->gameObject()->SetActive(true);
    DraggableUiEquipmentBase::Setup(equipmentData, slotIndex);
    // Checked only after the base Setup, so a cell without an icon still receives its item.
    if (!icon) return;

    const Config* cfg = config();
    if (equipmentData) {
        icon->sprite = cfg ? cfg->GetEquipmentIcon(equipmentData->Id()) : nullptr;
        return;
    }
    const eng::Sprite* empty = cfg ? cfg->EmptyInventorySprite() : nullptr;
    if (empty)
        icon->sprite = empty;
    else
        icon->gameObject()->SetActive(false);
}

void PlayerInventorySlotView::SetNewItemIconActive(bool isActive) {
    if (_newItemIcon) _newItemIcon->gameObject()->SetActive(isActive);
}
