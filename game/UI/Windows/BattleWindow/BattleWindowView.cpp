/*
 * Turns button presses, slider drags and two keys into events, and locks or unlocks the controls
 * from the model. The drag handlers only move the slider and track whether it is held; OnUpdate
 * reads both each frame to raise a dodge or glide the slider back. Listeners live from OnEnable to
 * OnDisable.
 */
#include "UI/Windows/BattleWindow/BattleWindowView.h"

#include "UI/PointerDetect.h"
#include "engine/core/Time.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* LEFT_DODGE_KEY = "A";
constexpr const char* RIGHT_DODGE_KEY = "D";

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

BattleWindowView::BattleWindowView(Settings settings)
    : _leftHandAttack(settings.leftHandAttack),
      _rightHandAttack(settings.rightHandAttack),
      _dodgeSlider(settings.dodgeSlider),
      _sliderPointer(settings.sliderPointer) {}

void BattleWindowView::OnEnable() {
    // A view disabled in mid-drag gets no drag end, so a leftover flag would keep the slider from
    // gliding home.
    _isDodgeSliderMoved = false;
    AddListener(_leftHandAttack, BattleWindowInputEnum::LeftHandAttack);
    AddListener(_rightHandAttack, BattleWindowInputEnum::RightHandAttack);
    if (_sliderPointer) {
        _sliderPointer->OnBeginDragEvent.Add(this, &BattleWindowView::OnSliderDragStart);
        _sliderPointer->OnEndDragEvent.Add(this, &BattleWindowView::OnSliderPointerDragEndHandler);
        _sliderPointer->OnDragEvent.Add(this, &BattleWindowView::OnSliderDragHandler);
    }
}

void BattleWindowView::OnDisable() {
    RemoveListener(_leftHandAttack);
    RemoveListener(_rightHandAttack);
    if (_sliderPointer) {
        _sliderPointer->OnBeginDragEvent.Remove(this, &BattleWindowView::OnSliderDragStart);
        _sliderPointer->OnEndDragEvent.Remove(this, &BattleWindowView::OnSliderPointerDragEndHandler);
        _sliderPointer->OnDragEvent.Remove(this, &BattleWindowView::OnSliderDragHandler);
    }
}

void BattleWindowView::OnUpdate() {
    if (_dodgeSlider) {
        const float value = _dodgeSlider->value();
        if (!_isDodgeSliderMoved) {
            // Let go: glide back to the centre; a gliding slider asks for nothing.
            if (std::abs(value - SLIDER_CENTER) > SLIDER_REST_TOLERANCE) {
                // At 0.02 s per frame the step is 0.14, so 0.9 moves to 0.844. The clamp stops a
                // frame longer than 1/7 s from overshooting the centre.
                const float step = Clamp01(eng::GameTime().deltaTime * SLIDER_RETURN_SPEED);
                _dodgeSlider->SetValue(value + (SLIDER_CENTER - value) * step);
            }
        } else if (IsSliderInteractable() && (value > RIGHT_DODGE_VALUE || value < LEFT_DODGE_VALUE)) {
            // Raised on each frame the slider is held past a limit, until it is locked or
            // released.
            OnDodge.Raise(value < LEFT_DODGE_VALUE);
        }
    }
    // The shortcuts work whatever the slider, the cooldown or the hero is doing.
    const eng::InputDevice& input = eng::Input();
    if (input.GetKeyDown(LEFT_DODGE_KEY)) OnDodge.Raise(true);
    if (input.GetKeyDown(RIGHT_DODGE_KEY)) OnDodge.Raise(false);
}

void BattleWindowView::OnModelChanged(BattleWindowModel& model) {
    if (_leftHandAttack)
        _leftHandAttack->interactable = model.LeftHandAttackCooldown <= 0.0f && model.IsActionAvailable;
    if (_rightHandAttack)
        _rightHandAttack->interactable = model.RightHandAttackCooldown <= 0.0f && model.IsActionAvailable;
    if (_dodgeSlider) _dodgeSlider->interactable = model.DodgeCoolDown <= 0.0f && model.IsActionAvailable;
}

void BattleWindowView::OnSliderDragStart(glm::vec2) {
    // A drag that starts on a locked slider stays dead even if the slider unlocks under it.
    if (IsSliderInteractable()) _isDodgeSliderMoved = true;
}

void BattleWindowView::OnSliderDragHandler(glm::vec2, glm::vec2 totalDelta) {
    // Uses the total movement, not the step, so the result does not depend on where the slider
    // stood: 100 pixels left gives -0.2 + 0.5 = 0.3. A dodge takes a drag of more than 200 pixels.
    if (IsSliderInteractable()) _dodgeSlider->SetValue(Clamp01(totalDelta.x / SLIDER_DRAG_RANGE + SLIDER_CENTER));
}

void BattleWindowView::OnSliderPointerDragEndHandler(glm::vec2, glm::vec2) { _isDodgeSliderMoved = false; }

// False for a missing slider, which is what lets the drag handler use the pointer unchecked.
bool BattleWindowView::IsSliderInteractable() const { return _dodgeSlider && _dodgeSlider->interactable; }
