#pragma once

#include "engine/camera/BlendCurve.h"
#include "engine/camera/CameraState.h"

namespace eng {

// A blend in progress from a frozen pose toward the live virtual camera.
class CameraBlend {
public:
    CameraBlend(const CameraState& from, const BlendCurve& curve, float duration);

    const BlendCurve& curve() const { return _curve; }
    float elapsed() const { return _elapsed; }    // seconds since the blend began
    float duration() const { return _duration; }  // seconds, never negative

    // The curve at elapsed / duration; 1 for a blend of no duration.
    float Weight() const;
    bool IsComplete() const { return _elapsed >= _duration; }
    void Advance(float dt) { _elapsed += dt; }
    // The pose between the frozen start and `to` at the current weight.
    CameraState Mix(const CameraState& to) const;

private:
    CameraState _from;
    BlendCurve _curve;
    float _duration;
    float _elapsed = 0.0f;
};

}  // namespace eng
