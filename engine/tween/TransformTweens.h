#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenManager.h"

#include <initializer_list>
#include <vector>

namespace eng {

// Tweens of a transform. Each is tagged with nothing, targets the transform (Kill(&transform)
// stops it) and dies silently once the transform's object is destroyed.
namespace tween {

Tween Move(Transform& t, const glm::vec3& end, float duration);
Tween LocalMove(Transform& t, const glm::vec3& end, float duration);
// One local axis (0 = x, 1 = y, 2 = z).
Tween LocalMoveAxis(Transform& t, int axis, float end, float duration);
Tween MoveAxis(Transform& t, int axis, float end, float duration);
Tween Scale(Transform& t, const glm::vec3& end, float duration);
Tween Scale(Transform& t, float end, float duration);
Tween Rotate(Transform& t, const glm::quat& end, float duration);
Tween LocalRotate(Transform& t, const glm::quat& end, float duration);
Tween PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween Jump(Transform& t, const glm::vec3& end, float power, int jumps, float duration);
Tween LocalJump(Transform& t, const glm::vec3& end, float power, int jumps, float duration);
Tween Path(Transform& t, std::vector<glm::vec3> points, float duration, int resolution = 10);
// As above, with the points copied into storage kept from finished paths: no allocation once
// paths have run before.
Tween Path(Transform& t, std::initializer_list<glm::vec3> points, float duration, int resolution = 10);

// A liveness check that fails once the object is destroyed.
inline TweenCheck AliveWhile(SceneObject* o) {
    return [ref = Ref<SceneObject>(o)] { return static_cast<bool>(ref); };
}

}  // namespace tween
}  // namespace eng
