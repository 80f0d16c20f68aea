/*
 * Maps a screen pixel into a rectangle's local space by meeting its plane along the depth axis,
 * then tests it against the local rectangle, so rotated and scaled rectangles work too.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace eng {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint,
                                                              glm::vec2& localPoint) {
    if (!rect) {
        Log::Error("ScreenPointToLocalPointInRectangle needs a rectangle.");
        return false;
    }
    const Transform& t = rect->transform();
    const glm::vec3 scale = t.lossyScale();
    // A scale of zero on x or y has no inverse to map the point back through.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    // Where the line through the screen point along the depth axis meets the rectangle's plane.
    const glm::vec3 normal = t.forward();
    if (std::abs(normal.z) < 1e-6f) return false;
    const glm::vec3 origin = t.position();
    // Solves dot(normal, point - origin) = 0 for z; a rectangle facing straight along z gives
    // origin.z.
    const float depth = (glm::dot(normal, origin) - normal.x * screenPoint.x - normal.y * screenPoint.y) / normal.z;
    const glm::vec3 local = t.InverseTransformPoint({screenPoint.x, screenPoint.y, depth});
    // Checked before the write, so a failed call leaves localPoint untouched.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = glm::vec2(local);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint) {
    glm::vec2 local;
    return rect && ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}

}  // namespace eng
