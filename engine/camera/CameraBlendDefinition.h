#pragma once

#include "engine/camera/BlendCurve.h"

namespace eng {

// How a brain blends when its live camera changes.
struct CameraBlendDefinition {
    BlendCurve curve;
    float duration = 2.0f;  // seconds; 0 or less makes a blend that ends at the brain's next update
};

}  // namespace eng
