#include "UI/PointerDetect.h"

void PointerDetect::OnBeginDrag(const eng::PointerEventData& eventData) {
    startPosition = eventData.position;
    lastPosition = eventData.position;
    OnBeginDragEvent.Raise(eventData.position);
}

void PointerDetect::OnDrag(const eng::PointerEventData& eventData) {
    // The step is taken before lastPosition moves on, or it would always be zero.
    const glm::vec2 delta = eventData.position - lastPosition;
    lastPosition = eventData.position;
    OnDragEvent.Raise(delta, eventData.position - startPosition);
}

void PointerDetect::OnEndDrag(const eng::PointerEventData& eventData) {
    OnEndDragEvent.Raise(eventData.position - startPosition, eventData.position);
}
