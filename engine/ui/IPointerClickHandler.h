#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// Implemented by a component that wants to know when the pointer is pressed and released over the same object.
// The event system looks for it on the object under the pointer, then on its parents.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace eng
