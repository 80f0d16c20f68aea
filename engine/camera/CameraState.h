#pragma once

#include "engine/camera/LensSettings.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

// A camera pose and lens, as a virtual camera wants it or a blend mixes it.
struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // without the lens roll
    LensSettings lens;

    // The rotation with the lens roll applied about the view axis.
    glm::quat FinalRotation() const;

    // Positions and lens values linearly, rotations spherically; t is clamped to [0, 1].
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace eng
