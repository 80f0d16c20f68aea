/*
 * Tests a world-space ray against an oriented box by taking the ray into the box's local space and
 * clipping it there against three pairs of parallel faces. Each axis narrows the interval between
 * the latest entry and the earliest exit; if it does not become empty, its start is the hit. The
 * hit record is written only on success.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/SceneObject.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <cmath>
#include <limits>

namespace eng {

bool BoxCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          RaycastHit& hit) {
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    const glm::mat3 linear(toWorld);
    if (std::fabs(glm::determinant(linear)) < 1e-12f) return false;  // flattened to nothing
    const glm::mat4 toLocal = glm::inverse(toWorld);

    // The ray's parameter is the same in local space (affine map), so distances stay world ones.
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1.0f));
    // Must not be normalised: at scale 2 a unit direction becomes 0.5 long, which keeps the
    // parameter in world units. Distances are true lengths only for a unit direction.
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
    const glm::vec3 lo = center - size * 0.5f;
    const glm::vec3 hi = center + size * 0.5f;

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0.0f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        // For faces at -0.5 and 0.5, a ray from 3 heading -1 gives 3.5 and 2.5; the swap makes 2.5
        // the entry, through the high face.
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        float sign = -1.0f;  // entering through the low face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // Starting inside (or on the surface looking out) is not a hit.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;

    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = enterSign;
    hit.distance = enter;
    hit.point = origin + direction * enter;
    // The inverse transpose keeps the normal perpendicular to the face under uneven scale.
    hit.normal = glm::normalize(glm::transpose(glm::inverse(linear)) * localNormal);
    hit.collider = this;
    hit.object = gameObject();
    return true;
}

}  // namespace eng
