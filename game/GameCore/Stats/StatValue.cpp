#include "GameCore/Stats/StatValue.h"

#include <cmath>
#include <limits>

int StatValue::ValueInt() const {
    // nearbyint under the default rounding mode sends halves to even; std::round would not.
    double rounded = std::nearbyint(static_cast<double>(_value));
    if (std::isnan(rounded)) return 0;
    // Out-of-range values saturate instead of overflowing the conversion.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}
