#pragma once

#include <glm/glm.hpp>

namespace eng {

// The display, in pixels with the origin at the bottom-left. The overlay canvas covers it one
// unit per pixel, and pointer positions are given in it. Process-wide; tests may resize it.
class Screen {
public:
    static constexpr float DEFAULT_WIDTH = 1080.0f;
    static constexpr float DEFAULT_HEIGHT = 1920.0f;

    static glm::vec2 Size();
    // A size with a side of zero or less is refused with an error line.
    static void SetSize(glm::vec2 pixels);
    static void Reset();
};

}  // namespace eng
