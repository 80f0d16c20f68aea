#pragma once

// One fighter statistic, changed in place so that holders of a pointer see later changes.
class StatValue {
public:
    explicit StatValue(float value = 0.0f) : _value(value) {}

    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    // Value rounded to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    int ValueInt() const;

private:
    float _value;
};
