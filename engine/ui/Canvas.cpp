/*
 * Finds canvases by walking up the parent chain on each call, with nothing cached, so a changed
 * parent counts at once.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Canvas* Canvas::Of(const SceneObject* object) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

Canvas* Canvas::parentCanvas() const {
    // Starting at the parent keeps Of from returning this canvas itself.
    const Transform* parent = transform().parent();
    return parent ? Of(parent->gameObject()) : nullptr;
}

int Canvas::SortingOrderInHierarchy() const {
    const Canvas* c = this;
    // A canvas of order 5 without the override, under a root of order 2, gives 2.
    while (!c->overrideSorting) {
        const Canvas* up = c->parentCanvas();
        if (!up) break;
        c = up;
    }
    return c->sortingOrder;
}

RectTransform* Canvas::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

void Canvas::FitToScreen() {
    RectTransform* rt = RectTransform::Ensure(gameObject());
    const glm::vec2 screen = Screen::Size();
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
    rt->sizeDelta = screen;
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // With the pivot centred, a 1920 by 1080 screen puts the position at (960, 540).
    transform().SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::OnCreate() {
    RectTransform::Ensure(gameObject());
    if (isRootCanvas()) FitToScreen();
}

}  // namespace eng
