#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// Implemented by a component that wants to know when the dragging pointer moves (also on the frame
// the drag begins). The drag follows the object that implements it.
// The event system looks for it when the press begins, on the object under the pointer, then on
// its parents.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace eng
