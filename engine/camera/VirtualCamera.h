#pragma once

#include "engine/camera/CameraState.h"
#include "engine/camera/LensSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace eng {

class CameraTransposer;
class SceneObject;

// A view the CameraBrain can make live: the highest priority among the enabled ones wins.
// Its pose is its transform's, or, with a follow target and a CameraTransposer on the same
// object, the target's position plus the transposer's offset (its own rotation kept).
// Nothing here moves its own transform.
class VirtualCamera : public Component {
public:
    int priority = 10;
    LensSettings lens;
    Ref<SceneObject> follow;  // may be none

    VirtualCamera();
    // What every virtual camera enrolls as with the engine (Engine::Enrolled).
    static const void* Kind();

    // The body on this object; none when it has no CameraTransposer.
    CameraTransposer* Transposer() const;
    CameraState State() const;
    // Grows with every enabling across the process; among equal priorities the later wins.
    uint64_t ActivationSequence() const { return _activationSequence; }

    void OnEnable() override;

private:
    uint64_t _activationSequence = 0;
};

}  // namespace eng
