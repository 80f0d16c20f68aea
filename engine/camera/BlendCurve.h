#pragma once

namespace eng {

// The shape of a camera blend over its normalized time: 0 at the start, 1 at the end.
struct BlendCurve {
    enum class Shape { Linear, EaseIn, EaseOut, EaseInOut };

    Shape shape = Shape::EaseInOut;

    // The curve's value at t, with t clamped to [0, 1].
    float Evaluate(float t) const;
};

}  // namespace eng
