/*
 * Works out a virtual camera's pose afresh on each call and stamps each enabling with a growing
 * number.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraTransposer.h"
#include "engine/core/SceneObject.h"

namespace eng {

namespace {
// Starts at 1, so a sequence of 0 means never enabled.
uint64_t g_nextActivation = 1;
}  // namespace

CameraTransposer* VirtualCamera::Transposer() const { return gameObject()->GetComponent<CameraTransposer>(); }

CameraState VirtualCamera::State() const {
    CameraState state;
    state.position = transform().position();
    state.rotation = transform().rotation();
    state.lens = lens;
    if (SceneObject* target = follow.Get())
        if (CameraTransposer* body = Transposer()) state.position = target->transform().position() + body->followOffset;
    return state;
}

namespace {
// Only its address matters, as a key.
const char g_kind = 0;
}  // namespace

// Has to happen here: Engine::OnComponentAdded reads the kind once, on attachment.
VirtualCamera::VirtualCamera() { EnrollAs(&g_kind); }

const void* VirtualCamera::Kind() { return &g_kind; }

void VirtualCamera::OnEnable() { _activationSequence = g_nextActivation++; }

}  // namespace eng
