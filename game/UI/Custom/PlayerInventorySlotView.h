#pragma once

#include "UI/Custom/DraggableUiEquipmentBase.h"

// The widget of one inventory cell (also the drag widget): the item's icon, or the empty-cell
// sprite, and a mark for an item that arrived while the screen was closed.
class PlayerInventorySlotView : public DraggableUiEquipmentBase {
public:
    // The serialized fields; the widget's own content, not owned, any image may be none.
    struct Settings : DraggableUiEquipmentBase::Settings {
        eng::Image* newItemIcon = nullptr;
    };

    PlayerInventorySlotView() = default;
    explicit PlayerInventorySlotView(const Settings& settings)
        : DraggableUiEquipmentBase(settings), _newItemIcon(settings.newItemIcon) {}

    // Hides the new-item mark. An empty cell without an empty-cell sprite hides its icon.
    void Setup(std::shared_ptr<::EquipmentData> equipmentData, int slotIndex) override;
    void SetNewItemIconActive(bool isActive);

private:
    eng::Image* _newItemIcon = nullptr;
};
