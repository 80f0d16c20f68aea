#pragma once

#include <vector>

namespace eng {

class GraphicRaycaster;
class Graphic;
class SceneObject;

// One graphic under a screen point. Pointers are valid until the end of the frame.
struct RaycastResult {
    SceneObject* gameObject = nullptr;  // the graphic's object: its tag and components
    Graphic* graphic = nullptr;
    GraphicRaycaster* module = nullptr;  // the raycaster that found it
    int sortingOrder = 0;                // the order its canvas draws at
    // Draw order within a sorting order: the object's place in the hierarchy (its root's rank, then
    // sibling indexes down to it); later places draw on top.
    std::vector<int> hierarchyOrder;
};

}  // namespace eng
