/*
 * Mixes two camera poses for a blend and folds the lens roll into a rotation, keeping no state
 * between calls.
 */
#include "engine/camera/CameraState.h"

#include "engine/math/Math.h"

namespace eng {

// Multiplied on the right, so the roll turns about the camera's own forward axis, not the world's.
glm::quat CameraState::FinalRotation() const { return rotation * AngleAxis(lens.Dutch, WORLD_FORWARD); }

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    t = Clamp01(t);
    CameraState out;
    out.position = eng::Lerp(a.position, b.position, t);
    out.rotation = Slerp(a.rotation, b.rotation, t);
    out.lens.fieldOfView = eng::Lerp(a.lens.fieldOfView, b.lens.fieldOfView, t);
    out.lens.nearClipPlane = eng::Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, t);
    out.lens.farClipPlane = eng::Lerp(a.lens.farClipPlane, b.lens.farClipPlane, t);
    out.lens.Dutch = eng::Lerp(a.lens.Dutch, b.lens.Dutch, t);
    return out;
}

}  // namespace eng
