#pragma once

inline constexpr const char* MAIN_HUD_TEMPLATE_PATH = "UiElements/MainHud";

// Registers the main HUD (the coin icon with the balance at the top left, the stage's progress
// slider between the location's level and the next one's, the stage counter under it, and the
// damage image over the whole screen) and its sprites. Laid out in screen pixels of 1080 x 1920;
// nothing of it takes a tap, so that taps reach the barrels under it.
void RegisterMainHudTemplate();
