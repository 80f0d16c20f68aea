#pragma once

#include <glm/vec2.hpp>

// Where the battle window's controls sit, in pixels of the 1080 x 1920 reference screen from
// its lower-left corner (centres and sizes).
namespace BattleWindowLayout {
inline constexpr glm::vec2 LEFT_HAND_ATTACK_CENTER{240.0f, 260.0f};
inline constexpr glm::vec2 RIGHT_HAND_ATTACK_CENTER{840.0f, 260.0f};
inline constexpr glm::vec2 ATTACK_BUTTON_SIZE{360.0f, 360.0f};
inline constexpr glm::vec2 DODGE_SLIDER_CENTER{540.0f, 640.0f};
inline constexpr glm::vec2 DODGE_SLIDER_SIZE{900.0f, 120.0f};
// The slider's touch area, around the slider and across the screen's width.
inline constexpr glm::vec2 SLIDER_TOUCH_AREA_SIZE{1080.0f, 360.0f};
}  // namespace BattleWindowLayout

// Registers the battle window's view template, "UiElements/BattleWindow".
void RegisterBattleWindowTemplate();
