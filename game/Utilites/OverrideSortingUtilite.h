#pragma once

namespace eng {
class Transform;
}

// Lifts a screen control above an overlay with a sorting canvas and a raycaster of its own, and
// lowers it again.
class OverrideSortingUtilite {
public:
    // Gives the control an overriding canvas at `sortingOrder` and a raycaster, so that it draws and
    // takes pointer input above the overlay. An inactive control is activated for the change and
    // left inactive again. A control that has a canvas already (lifted before) gets only its order
    // changed: it never carries two canvases.
    static void AddOverrideSorting(eng::Transform* transform, int sortingOrder);
    // Destroys the control's raycaster, then its canvas (the raycaster needs the canvas); a
    // control without them is left unchanged.
    static void RemoveOverrideSorting(eng::Transform* transform);
};
