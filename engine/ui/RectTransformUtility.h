#pragma once

#include <glm/glm.hpp>

namespace eng {

class RectTransform;

// Screen points against UI rectangles, for overlay canvases (no camera): a screen pixel is the
// world point with the same x and y, seen straight along the depth axis.
class RectTransformUtility {
public:
    // The screen point in the rectangle's local space (origin at its pivot). False, with the
    // local point left as it was, when there is no rectangle or it stands edge-on or collapsed.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint,
                                                   glm::vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint);
};

}  // namespace eng
