/*
 * Drives the camera's transform and lens from the best active virtual camera, easing over when
 * that choice changes. A per-frame hook runs ManualUpdate on the active brains; it advances the
 * running blend, picks the camera, starts a blend if needed and applies the pose. The last applied
 * pose is remembered as a starting point for when the previous camera is gone.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

namespace eng {

namespace {
// The address of each of these serves as a key; their values are not used.
int g_installKey;
const char g_kind = 0;
}  // namespace

CameraBrain::CameraBrain() { EnrollAs(&g_kind); }

void CameraBrain::OnCreate() {
    Engine::Current().InstallOnce(&g_installKey, [](Engine& e) {
        e.AddFrameHook(FramePhase::CameraBrain, [&e, brains = std::vector<Component*>()]() mutable {
            // A copy: an update may add or destroy brains, which wait for the next frame.
            const std::vector<Component*>& all = e.Enrolled(&g_kind);
            brains.assign(all.begin(), all.end());
            for (Component* brain : brains)
                if (brain->isActiveAndEnabled()) static_cast<CameraBrain*>(brain)->ManualUpdate(e.time().deltaTime);
        });
    });
}

void CameraBrain::ManualUpdate(float dt) {
    // Advanced before the choice of camera, so a blend started below begins at elapsed 0 and first
    // shows its starting pose, if it has a duration.
    if (_blend) {
        _blend->Advance(dt);
        if (_blend->IsComplete()) _blend.reset();
    }

    VirtualCamera* live = _live.Get();
    VirtualCamera* best = FindBest();
    if (best != live) {
        // What is on screen right now is where a new blend starts from.
        CameraState current = _shown;
        if (live) current = _blend ? _blend->Mix(live->State()) : live->State();
        // The first camera ever shown is cut to, as there is no earlier pose to blend from.
        if (best && _hasShown)
            _blend.emplace(current, defaultBlend.curve, defaultBlend.duration);
        else
            _blend.reset();
        _live.Reset(best);
        live = best;
    }
    if (!live) {
        _blend.reset();
        return;
    }
    const CameraState target = live->State();
    Apply(_blend ? _blend->Mix(target) : target);
}

// Highest priority wins; between equals, the higher activation sequence does, so the result does
// not hang on enrolment order.
VirtualCamera* CameraBrain::FindBest() const {
    VirtualCamera* best = nullptr;
    for (Component* c : Engine::Current().Enrolled(VirtualCamera::Kind())) {
        auto* cam = static_cast<VirtualCamera*>(c);
        if (!cam->isActiveAndEnabled()) continue;
        if (!best || cam->priority > best->priority ||
            (cam->priority == best->priority && cam->ActivationSequence() > best->ActivationSequence()))
            best = cam;
    }
    return best;
}

void CameraBrain::Apply(const CameraState& state) {
    _shown = state;
    _hasShown = true;
    transform().SetPosition(state.position);
    transform().SetRotation(state.FinalRotation());
    if (Camera* camera = gameObject()->GetComponent<Camera>()) {
        camera->fieldOfView = state.lens.fieldOfView;
        camera->nearClipPlane = state.lens.nearClipPlane;
        camera->farClipPlane = state.lens.farClipPlane;
    }
}

}  // namespace eng
