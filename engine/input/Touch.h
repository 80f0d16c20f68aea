#pragma once

#include "engine/input/TouchPhase.h"

#include <glm/glm.hpp>

namespace eng {

// One finger on the screen, as the input device reports it for the current frame.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};  // pixels moved since the previous frame; zero when it began
};

}  // namespace eng
