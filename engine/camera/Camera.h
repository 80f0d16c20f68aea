#pragma once

#include "engine/core/Component.h"
#include "engine/math/Ray.h"

#include <glm/vec3.hpp>

namespace eng {

// The perspective world camera. Its pose is its object's transform (a CameraBrain on the same
// object drives it). Screen points are in pixels from the bottom-left corner of the screen.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int pixelWidth = 1080;
    int pixelHeight = 1920;

    // Width over height; 1 when the height is not positive.
    float aspect() const;

    // (x, y) in pixels, z = depth along the camera's forward in world units. A point behind the
    // camera comes out mirrored, as the projection gives it; a point in the camera's own plane
    // is projected from a minimal depth, so the result is far off-screen but never infinite.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray from the near plane through the screen point (its z is ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
};

}  // namespace eng
