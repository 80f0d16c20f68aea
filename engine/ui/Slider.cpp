/*
 * Keeps a value inside a range whose ends may come in either order. Value and range changes all go
 * through Assign, whose result decides whether onValueChanged is raised.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Slider::Clamp(float value) const {
    // std::clamp needs its bounds ordered: ends 5 and 1 clamp to 1..5.
    return std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
}

bool Slider::Assign(float value) {
    // NaN fails every comparison, so clamping would let it through.
    if (std::isnan(value)) {
        LogError("Slider value is not a number; keeping {0}.", _value);
        return false;
    }
    const float clamped = Clamp(value);
    if (clamped == _value) return false;
    _value = clamped;
    return true;
}

void Slider::SetValue(float value) {
    if (Assign(value)) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) { Assign(value); }

void Slider::SetMinValue(float value) {
    if (std::isnan(value)) {
        LogError("Slider minimum is not a number; keeping {0}.", _minValue);
        return;
    }
    _minValue = value;
    // With value 0, a new minimum of 0.3 moves it to 0.3 and notifies.
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    if (std::isnan(value)) {
        LogError("Slider maximum is not a number; keeping {0}.", _maxValue);
        return;
    }
    _maxValue = value;
    SetValue(_value);
}

}  // namespace eng
