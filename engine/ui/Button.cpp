/*
 * Raises onClick for delivered clicks, dropping them while not interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Raise();
}

}  // namespace eng
