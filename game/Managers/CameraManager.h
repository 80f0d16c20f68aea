#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"

class CameraManagerObjectsHolder;
class Timer;

namespace eng {
class DiContainer;
}

// Switches the scene's camera rig between the first-person view and the offset (inventory)
// view, sets the curvature and fog of each view, and reports the brain's blends once per tick.
class CameraManager : public eng::IInitializable, public eng::IDisposable {
public:
    static constexpr int LIVE_PRIORITY = 12;
    static constexpr int STANDBY_PRIORITY = 10;
    static constexpr const char* CURVATURE_NAME = "_Curvature";
    static constexpr float OFFSET_CURVATURE = 0.0f;
    static constexpr float FIRST_PERSON_CURVATURE = -0.00168f;

    // A blend has started: true when it goes toward the offset view (the view last requested).
    eng::Event<bool> OnOffsetCameraStateChanged;
    // The blend has ended: true when the offset view was the last requested.
    eng::Event<bool> OnCameraBlendComplete;
    // The blend's eased progress, on every tick while the brain blends (after the start event
    // on the first one).
    eng::Event<float> OnCameraBlendProgress;

    explicit CameraManager(CameraManagerObjectsHolder* objectsHolder);
    void Inject(eng::DiContainer& container);

    void Initialize() override;
    void Dispose() override;

    bool IsOffsetCameraActive() const { return _isOffsetCameraActive; }
    // Does nothing when the view is already the requested one.
    void SetOffsetCamera(bool isOffsetCameraActive);
    void SetCurvature(float curvature);
    // The first-person camera's lens roll, degrees.
    void RotateFirstCamera(float rotation);

private:
    void Update();
    void UpdateBlendEvents();
    void UpdateBlendProgress();
    // 1 up to 1.7, 0 from 2, linear between; unused by the game.
    static float CustomLerp(float x);

    eng::Ref<eng::CameraTransposer> _cameraTansposer;  // the offset camera's body; may be none
    eng::Ref<eng::VirtualCamera> _mainCamera;
    eng::Ref<eng::VirtualCamera> _offsetCamera;
    eng::Ref<eng::CameraBrain> _cameraBrain;
    Timer* _timer = nullptr;  // not owned
    bool _isOffsetCameraActive = false;
    bool _isBlendStarted = false;  // a start was reported and its completion not yet
};
