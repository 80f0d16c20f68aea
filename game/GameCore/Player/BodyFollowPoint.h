#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Transform;
}

// A point on the ground plane under a followed object: the offset camera's target, so that the
// inventory view keeps the hero framed wherever it walks.
class BodyFollowPoint : public eng::Component {
public:
    BodyFollowPoint() = default;
    // followed may be none: the point then stays where it is.
    explicit BodyFollowPoint(eng::Transform* followed);

    void OnUpdate() override;

private:
    eng::Ref<eng::SceneObject> _flowTransform;  // the followed object; not owned
};
