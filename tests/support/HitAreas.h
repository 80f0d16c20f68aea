#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <string>
#include <vector>

// Where the pointer can hit a screen: every graphic under root that is a hit target, with its
// object's path and world rectangle. With withInactive, objects that are inactive now count too,
// since a screen activates parts of itself as it is used.
struct HitArea {
    std::string path;
    const eng::Transform* transform;
    eng::Rect rect;
};

inline void CollectHitAreas(eng::SceneObject* o, const std::string& parentPath, bool withInactive,
                            std::vector<HitArea>& out) {
    if (!withInactive && !o->activeSelf()) return;
    const std::string path = parentPath.empty() ? o->name : parentPath + "/" + o->name;
    for (eng::Graphic* g : o->GetComponents<eng::Graphic>())
        if (g->raycastTarget && g->rectTransform()) out.push_back({path, &o->transform(), g->rectTransform()->WorldRect()});
    for (eng::Transform* child : o->transform().children()) CollectHitAreas(child->gameObject(), path, withInactive, out);
}

inline bool IsAncestor(const eng::Transform* ancestor, const eng::Transform* t) {
    for (const eng::Transform* p = t->parent(); p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// Pairs of hit areas that overlap, as "A overlaps B" lines; an area inside one of its own
// ancestors' is a part of that control, not an overlap. Touching edges do not overlap.
inline std::vector<std::string> OverlappingHitAreas(eng::SceneObject* root, bool withInactive) {
    std::vector<HitArea> areas;
    CollectHitAreas(root, "", withInactive, areas);
    std::vector<std::string> overlaps;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const HitArea& a = areas[i];
            const HitArea& b = areas[j];
            if (a.transform == b.transform || IsAncestor(a.transform, b.transform) ||
                IsAncestor(b.transform, a.transform))
                continue;
            const glm::vec2 low = glm::max(a.rect.min(), b.rect.min());
            const glm::vec2 high = glm::min(a.rect.max(), b.rect.max());
            if (low.x < high.x && low.y < high.y)
                overlaps.push_back(fmt::format("{0} overlaps {1} over {2}x{3}", a.path, b.path, high.x - low.x,
                                               high.y - low.y));
        }
    }
    return overlaps;
}
