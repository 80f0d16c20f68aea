#pragma once

// Health as the screens show it: whole points within 1..10000, so a dead hero shows 1.
inline constexpr int MIN_DISPLAY_HEALTH = 1;
inline constexpr int MAX_DISPLAY_HEALTH = 10000;

// Rounded to the nearest integer with halves to even, then kept within the shown range; a value
// that is not a number shows the lowest.
int ToDisplayHealth(float health);

namespace eng {
class Slider;
class Text;
}  // namespace eng

// Shows a health as a bar (current / maximum, empty for a maximum of 0 or below) and a
// "current / maximum" label; either may be none.
void ShowHealth(eng::Slider* bar, eng::Text* label, int current, int maximum);
