#pragma once

namespace eng {

// What a virtual camera asks of the world camera's lens.
struct LensSettings {
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Roll about the view axis, degrees; positive turns the camera's right toward its up.
    float Dutch = 0.0f;
};

}  // namespace eng
