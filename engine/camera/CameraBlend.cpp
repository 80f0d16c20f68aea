/*
 * Eases from a stored pose to a target passed in on each call, so the target may keep moving while
 * the blend runs.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>

namespace eng {

CameraBlend::CameraBlend(const CameraState& from, const BlendCurve& curve, float duration)
    : _from(from), _curve(curve), _duration(std::max(0.0f, duration)) {}

// Testing the duration first avoids dividing 0 by 0.
float CameraBlend::Weight() const { return _curve.Evaluate(_duration > 0.0f ? _elapsed / _duration : 1.0f); }

CameraState CameraBlend::Mix(const CameraState& to) const { return CameraState::Lerp(_from, to, Weight()); }

}  // namespace eng
