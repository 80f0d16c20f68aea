#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {

// A value within a range, shown as a filled bar. The value always lies within the range; code
// sets it (the game moves its sliders itself).
class Slider : public Component {
public:
    // Recorded for the game to read; setting the value works either way.
    bool interactable = true;
    // Raised with the new value whenever it changes through SetValue or a range change.
    Event<float> onValueChanged;

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    float value() const { return _value; }

    // The value is clamped to the range (the two ends taken in either order). A value that is not
    // a number is refused with an error line and the value stays.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value is clamped again, notifying when that changes it.
    void SetMinValue(float value);
    void SetMaxValue(float value);

private:
    bool Assign(float value);  // true when the value changed
    float Clamp(float value) const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
};

}  // namespace eng
