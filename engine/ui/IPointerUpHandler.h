#pragma once

#include "engine/ui/PointerEventData.h"

namespace eng {

// Implemented by a component that wants to know when the pointer that was pressed over the object
// is released, wherever it is then.
// The event system looks for it when the press begins, on the object under the pointer, then on
// its parents.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace eng
