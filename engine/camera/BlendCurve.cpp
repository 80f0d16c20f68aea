/*
 * Turns a blend's linear progress into its weight; at t = 0.25 EaseIn gives 0.0625, EaseOut 0.4375
 * and EaseInOut 0.15625.
 */
#include "engine/camera/BlendCurve.h"

#include "engine/math/Math.h"

namespace eng {

float BlendCurve::Evaluate(float t) const {
    t = Clamp01(t);
    switch (shape) {
        case Shape::Linear:
            return t;
        case Shape::EaseIn:
            return t * t;
        case Shape::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Shape::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

}  // namespace eng
