#pragma once

#include <glm/vec2.hpp>

// Resource paths of the inventory screen's content.
inline constexpr const char* EQUIPMENT_HUD_TEMPLATE_PATH = "UiElements/EquipmentHud";
inline constexpr const char* INVENTORY_CELL_TEMPLATE_PATH = "UiElements/Custom/PlayerInventorySlot";
inline constexpr const char* MERGE_POINT_TEMPLATE_PATH = "UiElements/Custom/MergePoint";

namespace EquipmentHudLayout {
// The chest button, which keeps its place open or closed: centre and size in pixels of the
// 1080 x 1920 reference screen from its lower-left corner.
inline constexpr glm::vec2 CHEST_BUTTON_CENTER{950.0f, 1030.0f};
inline constexpr glm::vec2 CHEST_BUTTON_SIZE{180.0f, 180.0f};
}  // namespace EquipmentHudLayout

// Registers the inventory screen (its view with the three equipment slots, the cell grid's parent,
// the sell slot, the stat rows, the health bar, the chest button with its badges, and the drag
// widget), the inventory cell and the merge point it copies, and the screen's own sprites. Laid
// out in screen pixels of 1080 x 1920, resting closed.
void RegisterEquipmentHudTemplate();
