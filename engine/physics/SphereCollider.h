#pragma once

#include "engine/physics/Collider.h"

namespace eng {

// A sphere; its world radius is `radius` times the largest axis of the object's world scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& hit) override;
};

}  // namespace eng
