/*
 * Turns a raw health into the whole number the screens show, and writes a health pair to a bar and
 * a label.
 */
#include "UI/DisplayHealth.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

int ToDisplayHealth(float health) {
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    const double rounded = std::nearbyint(static_cast<double>(health));
    // A NaN passes through clamp unchanged, and converting it to int would be undefined.
    if (std::isnan(rounded)) return MIN_DISPLAY_HEALTH;
    // Examples: 2.5 rounds to 2, 0.3 rounds to 0 and is raised to 1, 12000 becomes 10000.
    const double clamped = std::clamp(rounded, double(MIN_DISPLAY_HEALTH), double(MAX_DISPLAY_HEALTH));
    return static_cast<int>(clamped);
}

void ShowHealth(eng::Slider* bar, eng::Text* label, int current, int maximum) {
    if (bar) bar->SetValue(maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f);
    if (label) label->text = fmt::format("{0} / {1}", current, maximum);
}
