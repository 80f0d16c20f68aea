#pragma once

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

class VirtualCamera;

// Makes the highest-priority enabled virtual camera live and poses its own object (and the
// Camera on it, if any) from it. Every update, in this order:
//   1. a running blend advances by the frame's scaled delta time and ends once its elapsed
//      time reaches its duration;
//   2. if another camera now wins, it becomes live: the very first live camera is cut to, any
//      later change blends over defaultBlend from the pose shown at that moment, also when it
//      interrupts a blend (so a change during a blend keeps blending);
//   3. the pose is written: the live camera's, or the blend's mix toward it.
// A blend started in an update therefore reads as blending, with no time elapsed, until the
// next update; a blend of no duration ends there. The engine updates every enabled brain in
// the CameraBrain frame phase (after the after-every-frame callbacks); the hook is installed
// once per engine when the first brain is created. Ties in priority go to the camera enabled
// last.
class CameraBrain : public Component {
public:
    CameraBlendDefinition defaultBlend;

    CameraBrain();

    bool IsBlending() const { return _blend.has_value(); }
    // None when not blending.
    const CameraBlend* ActiveBlend() const { return _blend ? &*_blend : nullptr; }
    // May be none (no enabled virtual camera yet).
    VirtualCamera* ActiveVirtualCamera() const { return _live.Get(); }

    // One update as described above (the engine's hook calls it with the frame's delta time).
    void ManualUpdate(float dt);

    void OnCreate() override;

private:
    VirtualCamera* FindBest() const;
    void Apply(const CameraState& state);

    Ref<VirtualCamera> _live;
    std::optional<CameraBlend> _blend;
    CameraState _shown;  // the pose last written
    bool _hasShown = false;
};

}  // namespace eng
