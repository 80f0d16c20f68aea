#pragma once

#include "engine/physics/Collider.h"

namespace eng {

// A box of `size` (full extents, local units) around `center`, turned and scaled with the object.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& hit) override;
};

}  // namespace eng
