/*
 * Swaps two virtual cameras by priority and turns the camera brain's polled blend state into
 * events. A view request changes priorities, curvature and fog at once, while the blend that
 * follows is noticed only by the timer's ticks. The requested view is kept in one flag, which the
 * start and completion events carry as their argument. Injection has to come before Initialize,
 * because without a timer nothing is attached and no blend is reported.
 */
#include "Managers/CameraManager.h"

#include "System/CameraManagerObjectsHolder.h"
#include "System/Timer.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

CameraManager::CameraManager(CameraManagerObjectsHolder* objectsHolder) {
    if (!objectsHolder) {
        eng::LogError("CameraManager was constructed without its camera objects holder.");
        return;
    }
    _mainCamera.Reset(objectsHolder->MainCamera());
    _offsetCamera.Reset(objectsHolder->OffsetCamera());
    _cameraBrain.Reset(objectsHolder->Braine());
    if (eng::VirtualCamera* offset = _offsetCamera.Get()) _cameraTansposer.Reset(offset->Transposer());
}

void CameraManager::Inject(eng::DiContainer& container) { _timer = container.Resolve<Timer>(); }

void CameraManager::Initialize() {
    if (_timer) _timer->OnTick.Add(this, &CameraManager::Update);
}

void CameraManager::Dispose() {
    if (_timer) _timer->OnTick.Remove(this, &CameraManager::Update);
}

void CameraManager::Update() {
    // Swapping these two calls would send a progress value before the start event of the same
    // blend.
    UpdateBlendEvents();
    UpdateBlendProgress();
}

void CameraManager::UpdateBlendEvents() {
    const bool blending = _cameraBrain && _cameraBrain->IsBlending();
    // The flag turns a polled state into single events: ticks that read blending, blending, idle
    // raise start, nothing, complete. If the view is switched while a blend still runs, no second
    // start is raised and the completion carries the newer view.
    if (blending && !_isBlendStarted) {
        _isBlendStarted = true;
        OnOffsetCameraStateChanged.Raise(_isOffsetCameraActive);
    } else if (!blending && _isBlendStarted) {
        _isBlendStarted = false;
        OnCameraBlendComplete.Raise(_isOffsetCameraActive);
    }
}

void CameraManager::UpdateBlendProgress() {
    eng::CameraBrain* brain = _cameraBrain.Get();
    if (!brain || !brain->IsBlending()) return;
    const eng::CameraBlend* blend = brain->ActiveBlend();
    if (!blend) return;
    // A blend of no duration is already at its end.
    const float t = blend->duration() > 0.0f ? blend->elapsed() / blend->duration() : 1.0f;
    OnCameraBlendProgress.Raise(blend->curve().Evaluate(t));
}

void CameraManager::SetOffsetCamera(bool isOffsetCameraActive) {
    // The flag starts false, so a first request for the first-person view stops here and leaves
    // priorities, curvature and fog untouched.
    if (isOffsetCameraActive == _isOffsetCameraActive) return;
    _isOffsetCameraActive = isOffsetCameraActive;
    const int mainPriority = isOffsetCameraActive ? STANDBY_PRIORITY : LIVE_PRIORITY;
    const int offsetPriority = isOffsetCameraActive ? LIVE_PRIORITY : STANDBY_PRIORITY;
    if (eng::VirtualCamera* main = _mainCamera.Get()) main->priority = mainPriority;
    if (eng::VirtualCamera* offset = _offsetCamera.Get()) offset->priority = offsetPriority;
    SetCurvature(isOffsetCameraActive ? OFFSET_CURVATURE : FIRST_PERSON_CURVATURE);
    eng::RenderSettings::SetFog(!isOffsetCameraActive);
}

void CameraManager::SetCurvature(float curvature) { eng::Shader::SetGlobalFloat(CURVATURE_NAME, curvature); }

void CameraManager::RotateFirstCamera(float rotation) {
    if (eng::VirtualCamera* main = _mainCamera.Get()) main->lens.Dutch = rotation;
}

float CameraManager::CustomLerp(float x) {
    if (x <= 1.7f) return 1.0f;
    if (x >= 2.0f) return 0.0f;
    return (x - 2.0f) / (1.7f - 2.0f);
}
