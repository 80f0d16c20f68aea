/*
 * Derives a UI rectangle's size, local bounds and world corners from its anchors, pivot and parent
 * rectangle. Nothing is cached: each query recomputes, and size() climbs the parents until one has
 * no RectTransform. Position is held only in the transform, which the anchored position reads and
 * writes through the same reference point.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace eng {

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return glm::vec2(0.0f);
    const Rect pr = parent->rect();
    // The pivot picks the point between the anchors, per axis: anchors 0 and 1 with pivot 0.25
    // give 0.25.
    const glm::vec2 anchor = glm::mix(anchorMin, anchorMax, pivot);
    return pr.min() + pr.size() * anchor;
}

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(transform().localPosition()) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const glm::vec2 local = AnchorReference() + position;
    // Depth is carried over, since the anchored position covers only x and y.
    transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
}

glm::vec2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    const glm::vec2 parentSize = parent ? parent->size() : glm::vec2(0.0f);
    // Under a parent 200 wide, anchors 0 and 1 with sizeDelta -20 give 180.
    return sizeDelta + parentSize * (anchorMax - anchorMin);
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return Rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}), t.TransformPoint({r.x + r.width, r.y, 0.0f})};
}

Rect RectTransform::WorldRect() const {
    const auto corners = GetWorldCorners();
    glm::vec2 lo(corners[0]), hi(corners[0]);
    // Rotation or negative scale can make any corner the lowest, so all are compared.
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

RectTransform* RectTransform::Ensure(SceneObject* object) {
    if (!object) return nullptr;
    if (auto* existing = object->GetComponent<RectTransform>()) return existing;
    return object->AddComponent<RectTransform>();
}

}  // namespace eng
