#pragma once

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

namespace eng {

// A shape that raycasts can hit. It counts while it is active and enabled; its layer is its
// object's `layer`. The shape sits at `center` in the object's local space and follows the
// transform (position, rotation, scale).
class Collider : public Component {
public:
    glm::vec3 center{0.0f};

    // Where the ray (unit direction) enters the shape within maxDistance. A ray that starts
    // inside the shape does not hit it.
    virtual bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         RaycastHit& hit) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
