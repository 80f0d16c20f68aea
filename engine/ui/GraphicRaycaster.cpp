/*
 * Tests a screen point against the graphics of one canvas and appends a hit for each that contains
 * it. While enabled, the raycaster is registered with the EventSystem, whose RaycastAll gathers
 * and sorts the hits of the registered ones. The appending Raycast leaves its hits in visiting
 * order, parents before children; the returning one sorts them front to back.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

namespace {

// Visits the active part of a canvas's own subtree in draw order, skipping nested canvases.
template <typename Fn>
void VisitCanvasObjects(const SceneObject* o, bool isCanvasRoot, Fn& fn) {
    // An inactive object ends the walk here, so its whole subtree goes unhit.
    if (o->IsDestroyed() || !o->activeSelf()) return;
    if (!isCanvasRoot && o->GetComponent<Canvas>()) return;
    fn(o);
    for (const Transform* child : o->transform().children()) VisitCanvasObjects(child->gameObject(), false, fn);
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return gameObject()->GetComponent<Canvas>(); }

std::vector<RaycastResult> GraphicRaycaster::Raycast(glm::vec2 screenPoint) {
    std::vector<RaycastResult> out;
    Raycast(screenPoint, out);
    EventSystem::SortFrontToBack(out);
    return out;
}

void GraphicRaycaster::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out) {
    Canvas* own = canvas();
    if (!own || !isActiveAndEnabled() || !own->isActiveAndEnabled()) return;
    // Found once per query, as every hit of this canvas shares it.
    const int order = own->SortingOrderInHierarchy();
    auto visit = [&](const SceneObject* o) {
        for (Graphic* g : o->GetComponents<Graphic>()) {
            // The component's own flag is enough: the walk has already passed over inactive
            // objects.
            if (!g->raycastTarget || !g->enabled()) continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), screenPoint)) continue;
            RaycastResult hit;
            hit.gameObject = g->gameObject();
            hit.graphic = g;
            hit.module = this;
            hit.sortingOrder = order;
            hit.hierarchyOrder = EventSystem::HierarchyOrder(hit.gameObject);
            out.push_back(std::move(hit));
        }
    };
    VisitCanvasObjects(gameObject(), true, visit);
}

void GraphicRaycaster::OnEnable() { EventSystem::Current().AddRaycaster(this); }
void GraphicRaycaster::OnDisable() { EventSystem::Current().RemoveRaycaster(this); }

}  // namespace eng
