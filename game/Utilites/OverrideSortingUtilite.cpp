/*
 * Raises a control by giving it a canvas and raycaster of its own, and lowers it by destroying
 * both. Nothing is remembered between the two calls: each looks up the components on the control
 * itself, so repeated calls are harmless.
 */
#include "Utilites/OverrideSortingUtilite.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

void OverrideSortingUtilite::AddOverrideSorting(eng::Transform* transform, int sortingOrder) {
    if (!transform) {
        eng::LogError("AddOverrideSorting: no control to lift to order {0}.", sortingOrder);
        return;
    }
    eng::SceneObject* control = transform->gameObject();
    // Read before the activation below, since the last line needs the original state to restore
    // it.
    const bool wasActive = control->activeSelf();
    if (!wasActive) control->SetActive(true);

    auto* canvas = control->GetComponent<eng::Canvas>();
    if (!canvas) canvas = control->AddComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    // Checked separately from the canvas, so a control that came with only a canvas still gets its
    // raycaster.
    if (!control->GetComponent<eng::GraphicRaycaster>()) control->AddComponent<eng::GraphicRaycaster>();

    if (!wasActive) control->SetActive(false);
}

void OverrideSortingUtilite::RemoveOverrideSorting(eng::Transform* transform) {
    if (!transform) {
        eng::Log::Error("RemoveOverrideSorting: no control to lower.");
        return;
    }
    eng::SceneObject* control = transform->gameObject();
    if (auto* raycaster = control->GetComponent<eng::GraphicRaycaster>()) eng::Destroy(raycaster);
    if (auto* canvas = control->GetComponent<eng::Canvas>()) eng::Destroy(canvas);
}
