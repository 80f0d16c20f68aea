#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// Implemented by a component that wants to know when the pointer is pressed over the object.
// The event system looks for it on the object under the pointer, then on its parents.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace eng
