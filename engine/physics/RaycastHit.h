#pragma once

#include <glm/vec3.hpp>

namespace eng {

class Collider;
class SceneObject;

// Where a ray met a collider. The pointers stay valid until the end of the frame.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit, facing the ray's origin
    float distance = 0.0f;   // from the ray's origin, world units
    Collider* collider = nullptr;
    SceneObject* object = nullptr;  // the collider's object
};

}  // namespace eng
