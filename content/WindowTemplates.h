#pragma once

#include <glm/vec2.hpp>

// Where the run HUD, the message windows and the upgrade window put their parts, in pixels of
// the 1080 x 1920 reference screen from its lower-left corner (centres and sizes). Only the
// buttons are hit by the pointer.
namespace RunHudLayout {
// Below the inventory's own health bar, which may be shown at the same time.
inline constexpr glm::vec2 HEALTH_CENTER{540.0f, 1565.0f};
inline constexpr glm::vec2 HEALTH_SIZE{600.0f, 50.0f};
}  // namespace RunHudLayout

namespace MessageWindowLayout {
inline constexpr glm::vec2 PANEL_CENTER{540.0f, 960.0f};
inline constexpr glm::vec2 PANEL_SIZE{860.0f, 600.0f};
inline constexpr glm::vec2 MESSAGE_CENTER{540.0f, 1070.0f};
inline constexpr glm::vec2 MESSAGE_SIZE{760.0f, 300.0f};
inline constexpr glm::vec2 BUTTON_SIZE{320.0f, 140.0f};
// The dialog's two buttons side by side; the win and defeat windows' one Ok in the middle.
inline constexpr glm::vec2 DIALOG_OK_CENTER{345.0f, 790.0f};
inline constexpr glm::vec2 DIALOG_CANCEL_CENTER{735.0f, 790.0f};
inline constexpr glm::vec2 OK_CENTER{540.0f, 790.0f};
}  // namespace MessageWindowLayout

namespace UpgradePlayerWindowLayout {
inline constexpr glm::vec2 PANEL_CENTER{540.0f, 1000.0f};
inline constexpr glm::vec2 PANEL_SIZE{980.0f, 1100.0f};
inline constexpr glm::vec2 UPGRADE_BUTTON_SIZE{380.0f, 380.0f};
// Far enough apart that they stay clear of each other at the pulse's full scale.
inline constexpr glm::vec2 HEALTH_BUTTON_CENTER{300.0f, 1080.0f};
inline constexpr glm::vec2 DAMAGE_BUTTON_CENTER{780.0f, 1080.0f};
inline constexpr glm::vec2 PLAY_BUTTON_CENTER{540.0f, 640.0f};
inline constexpr glm::vec2 PLAY_BUTTON_SIZE{600.0f, 180.0f};
}  // namespace UpgradePlayerWindowLayout

// Registers "UiElements/RunHud", "UiElements/DialogPopUpWindow", "UiElements/WinWindow",
// "UiElements/LooseWindow" and "UiElements/UpgradePlayerWindow", each saved inactive.
void RegisterWindowTemplates();
