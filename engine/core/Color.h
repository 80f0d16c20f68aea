#pragma once

namespace eng {

// A colour with four channels, each nominally in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    bool operator==(const Color&) const = default;
};

}  // namespace eng
