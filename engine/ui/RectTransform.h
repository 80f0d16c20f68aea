#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <array>

namespace eng {

class SceneObject;

// The rectangle of a UI object, laid out in its parent's rectangle.
//
// The object's transform stays the one truth about where it is: the anchored position is a view
// of the local position, measured from the anchor reference point in the parent's rectangle (the
// anchors placed in the parent's rectangle, blended by the pivot). So tweens and code may move
// either, and resizing a parent keeps its children's local positions. Under an overlay canvas,
// world units are screen pixels.
class RectTransform : public Component {
public:
    // Anchors and pivot are fractions of the parent's and of this rectangle (0..1).
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    // Size beyond what the anchors span in the parent; with anchors together, the size.
    glm::vec2 sizeDelta{100.0f};

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // This rectangle's size and its local rectangle (origin at the pivot).
    glm::vec2 size() const;
    Rect rect() const;

    // World corners, in the order lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // Bounds of the world corners.
    Rect WorldRect() const;

    // The rectangle of the parent object; none at the top or under a plain object.
    RectTransform* parentRect() const;

    // The object's rectangle, added when it has none yet.
    static RectTransform* Ensure(SceneObject* object);

private:
    glm::vec2 AnchorReference() const;
};

}  // namespace eng
