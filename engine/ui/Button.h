#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace eng {

// A control that raises onClick when clicked. It needs a graphic on its object or below it for
// the pointer to hit; a button that is not interactable still takes the hit but ignores it.
class Button : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    // Raised on a click while the button is interactable and active. Handlers may deactivate or
    // destroy the button.
    Event<> onClick;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace eng
