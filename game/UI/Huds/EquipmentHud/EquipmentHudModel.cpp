#include "UI/Huds/EquipmentHud/EquipmentHudModel.h"

#include <algorithm>
#include <cmath>

int EquipmentHudModel::ToDisplayHealth(float health) {
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    const double rounded = std::nearbyint(static_cast<double>(health));
    if (std::isnan(rounded)) return MIN_DISPLAY_HEALTH;
    const double clamped = std::clamp(rounded, double(MIN_DISPLAY_HEALTH), double(MAX_DISPLAY_HEALTH));
    return static_cast<int>(clamped);
}
