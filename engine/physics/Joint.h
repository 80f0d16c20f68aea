#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Rigidbody;

// Holds the Rigidbody on its object to a connected body: after each physics step the body keeps
// the offset it had from the connected body when the joint first held it, and takes the rotation
// connected rotation * targetRotation (a stiff drive: the limb follows the target at once).
// It holds only a non-kinematic body, and only while the connected body is active; without one
// the body moves freely.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;  // may be none
    // The body's rotation in the connected body's frame.
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    // Takes the offset against a newly connected body, before the step moves anything.
    void Anchor();
    void Hold();
    Rigidbody* HeldBody() const;

    Ref<Rigidbody> _anchoredTo;  // the body _anchor was taken against
    glm::vec3 _anchor{0.0f};     // own position in the connected body's rotation frame
};

}  // namespace eng
