#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace eng {

// The body of a virtual camera on the same object that keeps it at a fixed offset from the
// virtual camera's follow target.
class CameraTransposer : public Component {
public:
    glm::vec3 followOffset{0.0f};  // world space, from the target's position
};

}  // namespace eng
