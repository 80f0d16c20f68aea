#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace eng {

class Canvas;
class RectTransform;

// Base of everything a canvas draws: a coloured rectangle that the pointer can hit.
class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Off: drawn, but never hit, so the pointer reaches what lies under it.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The canvas that draws it: the nearest one at or above its object.
    Canvas* canvas() const;

    // Subclasses that override it call it first: it makes sure the object has a rectangle. Builders
    // that run before callbacks (scene builders, templates) add the RectTransform themselves.
    void OnCreate() override;
};

}  // namespace eng
