/*
 * Solves the ray against the world-space sphere as a quadratic in distance and reports the nearer
 * root, where the ray enters. The direction must be unit length, since the leading coefficient is
 * taken as 1.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/SceneObject.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

bool SphereCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             RaycastHit& hit) {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    const float r = radius * std::max({scale.x, scale.y, scale.z});
    if (r <= 0.0f) return false;
    const glm::vec3 c = t.TransformPoint(center);

    const glm::vec3 m = origin - c;
    // Squared distance from the centre less the squared radius: negative when the ray starts
    // inside.
    const float outside = glm::dot(m, m) - r * r;
    if (outside < 0.0f) return false;
    const float b = glm::dot(m, direction);
    const float disc = b * b - outside;
    if (disc < 0.0f) return false;
    // From 5 units away, aimed at the centre of a sphere of radius 1: b = -5, disc = 25 - 24 = 1,
    // distance = 4.
    const float distance = -b - std::sqrt(disc);
    // A negative distance means the sphere lies behind the origin.
    if (distance < 0.0f || distance > maxDistance) return false;

    hit.distance = distance;
    hit.point = origin + direction * distance;
    hit.normal = glm::normalize(hit.point - c);
    hit.collider = this;
    hit.object = gameObject();
    return true;
}

}  // namespace eng
