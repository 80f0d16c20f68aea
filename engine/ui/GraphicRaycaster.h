#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RaycastResult.h"

#include <glm/glm.hpp>

#include <vector>

namespace eng {

class Canvas;

// Finds the graphics of the canvas on its object under a screen point. Graphics of nested canvases
// belong to those canvases and need raycasters of their own. While enabled and active it takes
// part in the event system's hit test.
class GraphicRaycaster : public Component {
public:
    Canvas* canvas() const;

    // Front to back: the canvas's active, hit-testable graphics containing the point. Nothing while
    // the raycaster is inactive or disabled or its object has no canvas.
    std::vector<RaycastResult> Raycast(glm::vec2 screenPoint);
    // The same, appended to `out` unsorted.
    void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
