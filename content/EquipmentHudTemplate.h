#pragma once

// Resource paths of the inventory screen's content.
inline constexpr const char* EQUIPMENT_HUD_TEMPLATE_PATH = "UiElements/EquipmentHud";
inline constexpr const char* INVENTORY_CELL_TEMPLATE_PATH = "UiElements/Custom/PlayerInventorySlot";
inline constexpr const char* MERGE_POINT_TEMPLATE_PATH = "UiElements/Custom/MergePoint";

// Registers the inventory screen (its view with the three equipment slots, the cell grid's parent,
// the sell slot, the stat rows, the health bar, the chest button with its badges, and the drag
// widget), the inventory cell and the merge point it copies, and the screen's own sprites. Laid
// out in screen pixels of 1080 x 1920, resting closed.
void RegisterEquipmentHudTemplate();
