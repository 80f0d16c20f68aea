/*
 * Switches a view's scene object on or off while it exists.
 */
#include "UI/MVP/BaseHud.h"

#include "engine/core/SceneObject.h"

void BaseHud::IsActive(bool value) {
    if (IsDestroyed() || !gameObject() || gameObject()->IsDestroyed()) return;
    gameObject()->SetActive(value);
}
