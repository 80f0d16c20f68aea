/*
 * Polls the pointer once per timer tick and raises press, drag and release events from it. The
 * running mode picks the source: the mouse in the editor, the first touch elsewhere. Both paths
 * keep the press position, from which drags and releases get their total delta, while the frame
 * delta comes from the previous position for the mouse and from the touch itself on a device.
 * Nothing is read until Init supplies a timer, and Dispose ends the polling.
 */
#include "Managers/InputManager.h"

#include "System/Timer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputDevice.h"

void InputManager::Init(eng::GraphicRaycaster* uiRaycaster, Timer* timer) {
    // Detaching needs the old timer, so it comes before the field is overwritten.
    if (_timer) _timer->OnTick.Remove(this, &InputManager::Update);
    _uiRaycaster = uiRaycaster;
    _timer = timer;
    _isSwiping = false;
    _startTouchPosition = _currentTouchPosition = _prevFrameTouchPosition = glm::vec2(0.0f);
    if (!uiRaycaster) eng::Log::Error("InputManager.Init: no UI raycaster; every point counts as free of the UI.");
    if (!_timer) {
        eng::Log::Error("InputManager.Init: no timer; the pointer is not read.");
        return;
    }
    _timer->OnTick.Add(this, &InputManager::Update);
}

void InputManager::Dispose() {
    OnInputDown.Clear();
    OnDrag.Clear();
    OnInputUp.Clear();
    _isSwiping = false;
    if (_timer) _timer->OnTick.Remove(this, &InputManager::Update);
    _timer = nullptr;
    _uiRaycaster.Reset();
}

void InputManager::Update() {
    if (eng::Engine::HasCurrent() && eng::Engine::Current().IsEditor())
        UpdateEditor();
    else
        UpdateDevice();
}

void InputManager::UpdateEditor() {
    const eng::InputDevice& input = eng::Input();
    const glm::vec2 position = input.mousePosition();
    if (input.GetMouseButtonDown(0)) {
        _startTouchPosition = position;
        // Setting the previous position here makes the first drag delta count from the press, not
        // from the zero left by the last release.
        _prevFrameTouchPosition = position;
        OnInputDown.Raise(position);
    }
    if (input.GetMouseButton(0)) {
        _isSwiping = true;
        _currentTouchPosition = position;
        OnDrag.Raise(position, position - _prevFrameTouchPosition, position - _startTouchPosition);
        _prevFrameTouchPosition = position;
    }
    if (input.GetMouseButtonUp(0)) {
        _isSwiping = false;
        _currentTouchPosition = position;
        // Raised before the positions are cleared: a press at x 100, a last drag at 130 and a
        // release at 140 give a frame delta of 10 and a total of 40.
        OnInputUp.Raise(position, position - _prevFrameTouchPosition, position - _startTouchPosition);
        _prevFrameTouchPosition = glm::vec2(0.0f);
        _startTouchPosition = glm::vec2(0.0f);
    }
}

void InputManager::UpdateDevice() {
    const eng::InputDevice& input = eng::Input();
    if (input.touchCount() == 0) return;
    const eng::Touch touch = input.GetTouch(0);
    const glm::vec2 position = touch.position;
    switch (touch.phase) {
        case eng::TouchPhase::Began:
            _startTouchPosition = position;
            OnInputDown.Raise(position);
            break;
        case eng::TouchPhase::Moved:
            _isSwiping = true;
            _currentTouchPosition = position;
            OnDrag.Raise(position, touch.deltaPosition, position - _startTouchPosition);
            break;
        case eng::TouchPhase::Stationary:
            break;
        case eng::TouchPhase::Ended:
        // A cancelled touch is reported as an ordinary release, so subscribers cannot tell the two
        // apart.
        case eng::TouchPhase::Canceled:
            _isSwiping = false;
            _currentTouchPosition = position;
            OnInputUp.Raise(position, touch.deltaPosition, position - _startTouchPosition);
            _startTouchPosition = glm::vec2(0.0f);
            break;
    }
}

bool InputManager::IsPointerOverUIObject(glm::vec2 pointerPosition) const {
    eng::GraphicRaycaster* raycaster = _uiRaycaster.Get();
    if (!raycaster) return true;
    // An empty hit list gives true, so LootManager::OnClickHandler negates the result to reject
    // taps on the UI.
    return raycaster->Raycast(pointerPosition).empty();
}
