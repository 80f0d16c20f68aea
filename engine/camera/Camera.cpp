/*
 * Converts between world points and screen pixels with a perspective projection built from the
 * camera's pose, vertical field of view and pixel size. Both directions work in camera space with
 * z forward and share the half-angle tangent and aspect, so a change to one must be mirrored in
 * the other.
 */
#include "engine/camera/Camera.h"

#include "engine/core/Transform.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace eng {

namespace {
// Depth used for points in the camera plane, to keep the division finite.
constexpr float MIN_DEPTH = 1e-6f;
}  // namespace

float Camera::aspect() const {
    return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    // Keeps the sign of the depth, so points just behind the plane stay mirrored; the returned z
    // is still the true depth.
    const float depth = std::fabs(local.z) < MIN_DEPTH ? std::copysign(MIN_DEPTH, local.z) : local.z;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float ndcX = local.x / (depth * tanHalf * aspect());
    const float ndcY = local.y / (depth * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight), local.z};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    const Transform& t = transform();
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float width = pixelWidth > 0 ? static_cast<float>(pixelWidth) : 1.0f;
    const float height = pixelHeight > 0 ? static_cast<float>(pixelHeight) : 1.0f;
    const float ndcX = screen.x / width * 2.0f - 1.0f;
    const float ndcY = screen.y / height * 2.0f - 1.0f;
    // At depth 1, so scaling by nearClipPlane puts the ray's origin on the near plane.
    const glm::vec3 local(ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f);
    const glm::quat rotation = t.rotation();
    Ray ray;
    ray.origin = t.position() + rotation * (local * nearClipPlane);
    ray.direction = glm::normalize(rotation * local);
    return ray;
}

}  // namespace eng
