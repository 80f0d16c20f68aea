#pragma once

#include "UI/MVP/BaseHudWithModel.h"
#include "UI/Windows/BattleWindow/BattleWindowInputEnum.h"
#include "UI/Windows/BattleWindow/BattleWindowModel.h"
#include "engine/core/Event.h"

#include <glm/vec2.hpp>

namespace eng {
class Button;
class Slider;
}  // namespace eng
class PointerDetect;

// The melee controls: two attack buttons and a dodge slider the player flicks sideways, with the
// keys A and D as dodge shortcuts. Turns slider flicks and keys into dodge requests; the
// mediator decides what they do.
class BattleWindowView : public BaseHudWithModel<BattleWindowModel, BattleWindowInputEnum> {
public:
    // The template's references; all parts of the view's own object tree.
    struct Settings {
        eng::Button* leftHandAttack = nullptr;
        eng::Button* rightHandAttack = nullptr;
        eng::Slider* dodgeSlider = nullptr;      // range 0..1, resting at SLIDER_CENTER
        PointerDetect* sliderPointer = nullptr;  // on the slider's touch area
    };

    static constexpr float SLIDER_CENTER = 0.5f;
    // A drag this many pixels long moves the slider across its whole range.
    static constexpr float SLIDER_DRAG_RANGE = 500.0f;
    // Beyond these the held slider asks for a dodge: left below, right above.
    static constexpr float LEFT_DODGE_VALUE = 0.1f;
    static constexpr float RIGHT_DODGE_VALUE = 0.9f;
    // Share of the way back to the centre per second of frame time (capped at the whole way).
    static constexpr float SLIDER_RETURN_SPEED = 7.0f;
    // Closer than this to the centre the slider is left alone.
    static constexpr float SLIDER_REST_TOLERANCE = 0.001f;

    BattleWindowView() = default;
    explicit BattleWindowView(Settings settings);

    // A dodge request: true for a left dodge, false for a right one. Raised from the view's
    // every-frame callback; handlers may close the window.
    eng::Event<bool> OnDodge;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnModelChanged(BattleWindowModel& model) override;

private:
    void OnSliderDragStart(glm::vec2 obj);
    void OnSliderDragHandler(glm::vec2 delta, glm::vec2 totalDelta);
    void OnSliderPointerDragEndHandler(glm::vec2 delta, glm::vec2 position);
    bool IsSliderInteractable() const;

    // Template references; not owned, may be none in a broken template.
    eng::Button* _leftHandAttack = nullptr;
    eng::Button* _rightHandAttack = nullptr;
    eng::Slider* _dodgeSlider = nullptr;
    PointerDetect* _sliderPointer = nullptr;
    // From a drag start the slider accepted until that drag ends.
    bool _isDodgeSliderMoved = false;
};
