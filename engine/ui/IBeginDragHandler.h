#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// Implemented by a component that wants to know when a press that began over the object has moved
// far enough to be a drag. Sent to the object that implements IDragHandler.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace eng
