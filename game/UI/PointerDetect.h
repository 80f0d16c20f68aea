#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

#include <glm/vec2.hpp>

// Relays the drags of a touch area as plain events, in screen pixels. Put it on an object with a
// hit-testable graphic.
class PointerDetect : public eng::Component,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler,
                      public eng::IEndDragHandler {
public:
    // When a drag begins, with the pointer's position.
    eng::Event<glm::vec2> OnBeginDragEvent;
    // On every drag callback: the movement since the previous callback, then since the drag began.
    eng::Event<glm::vec2, glm::vec2> OnDragEvent;
    // When the drag ends: the movement since the drag began, then the pointer's position.
    eng::Event<glm::vec2, glm::vec2> OnEndDragEvent;

    glm::vec2 startPosition{0.0f};  // where the current drag began
    glm::vec2 lastPosition{0.0f};   // the pointer at the previous begin-drag or drag callback

    void OnBeginDrag(const eng::PointerEventData& eventData) override;
    void OnDrag(const eng::PointerEventData& eventData) override;
    void OnEndDrag(const eng::PointerEventData& eventData) override;
};
