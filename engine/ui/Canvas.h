#pragma once

#include "engine/core/Component.h"

namespace eng {

class RectTransform;

// A screen-space overlay canvas: the UI graphics below it (down to the next canvas) are drawn and
// hit-tested as one layer. A root canvas covers the screen one unit per pixel. A nested canvas
// draws at its parent's sorting order unless it overrides sorting; canvases may be added at run
// time (with a raycaster of their own, to receive pointer input).
class Canvas : public Component {
public:
    bool overrideSorting = false;
    // Higher orders draw over lower ones and are hit first.
    int sortingOrder = 0;

    // The nearest canvas above this one; none for a root canvas.
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    // The order this canvas draws at: its own at the root or when overriding, else its parent's.
    int SortingOrderInHierarchy() const;

    RectTransform* rectTransform() const;
    // Lays the canvas over the whole screen: pivot at its centre, at the screen's centre, unrotated,
    // unscaled, the screen's size. A root canvas does this on creation; templates built without
    // callbacks may call it at once.
    void FitToScreen();

    // The nearest canvas at or above an object (its own included); none outside every canvas.
    static Canvas* Of(const SceneObject* object);

    void OnCreate() override;
};

}  // namespace eng
