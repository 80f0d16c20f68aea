#pragma once

#include <glm/glm.hpp>

namespace eng {

class SceneObject;

// What a pointer callback is told. Object pointers are valid during the callback only.
struct PointerEventData {
    glm::vec2 position{0.0f};               // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};                  // pixels moved since the previous frame
    glm::vec2 pressPosition{0.0f};          // where the press began
    SceneObject* pointerCurrent = nullptr;  // the frontmost object under the pointer, or none
    SceneObject* pointerPress = nullptr;    // the object the press would click, or none
    SceneObject* pointerDrag = nullptr;     // the object that follows the drag, or none
    bool dragging = false;
};

}  // namespace eng
