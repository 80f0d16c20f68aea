#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Joint;
class Transform;
}  // namespace eng

// Drives the joint on its object so that a ragdoll limb copies the rotation of an animated one.
// The joint is required: one is added on creation when the object has none.
class CopyMotion : public eng::Component {
public:
    CopyMotion() = default;
    // targetLimb may be none: the joint is then left alone.
    CopyMotion(eng::Transform* targetLimb, bool isInvert);

    void SetTargetLimb(eng::Transform* targetLimb);
    eng::Joint* Joint() const { return _joint.Get(); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Ref<eng::SceneObject> _targetLimb;  // the limb copied; not owned
    bool _isInvert = false;                  // copy the inverse of the limb's rotation
    eng::Ref<eng::Joint> _joint;
};
