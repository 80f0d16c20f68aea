/*
 * Builds the battle screen's controls in code and registers the builder as a template under a
 * resource path. The builder makes the two attack buttons, the dodge slider and a wide invisible
 * touch area over the slider, and gathers pointers to them in one settings struct. That struct
 * goes to the view component at the end, so the controls have to exist first. Positions and sizes
 * come from the layout constants in the header.
 */
#include "content/BattleWindowTemplate.h"

#include "content/ScreenParts.h"

#include "UI/PointerDetect.h"
#include "UI/Windows/BattleWindow/BattleWindowView.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace {

using screenparts::Place;

eng::SceneObject* BuildBattleWindow() {
    eng::Engine& e = eng::Engine::Current();
    eng::SceneObject* root = screenparts::ScreenRoot("BattleWindow");

    constexpr eng::Color ATTACK_COLOR{0.85f, 0.3f, 0.2f, 0.9f};
    BattleWindowView::Settings settings;
    settings.leftHandAttack = screenparts::ButtonAt("LeftHandAttack", root, BattleWindowLayout::LEFT_HAND_ATTACK_CENTER,
                                                    BattleWindowLayout::ATTACK_BUTTON_SIZE, ATTACK_COLOR);
    settings.rightHandAttack =
        screenparts::ButtonAt("RightHandAttack", root, BattleWindowLayout::RIGHT_HAND_ATTACK_CENTER,
                              BattleWindowLayout::ATTACK_BUTTON_SIZE, ATTACK_COLOR);

    eng::SceneObject* sliderObject =
        Place("DodgeSlider", root, BattleWindowLayout::DODGE_SLIDER_CENTER, BattleWindowLayout::DODGE_SLIDER_SIZE);
    auto* slider = sliderObject->AddComponent<eng::Slider>();
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    // The slider starts at its centre value without raising a change notification.
    slider->SetValueWithoutNotify(BattleWindowView::SLIDER_CENTER);
    settings.dodgeSlider = slider;
    auto* background = e.CreateObject("Background", &sliderObject->transform())->AddComponent<eng::Image>();
    eng::RectTransform::Ensure(background->gameObject())->sizeDelta = BattleWindowLayout::DODGE_SLIDER_SIZE;
    background->color = {0.2f, 0.2f, 0.25f, 0.8f};
    // Drawn only; pointer hits are left to the touch area made below.
    background->raycastTarget = false;

    // Last child of the slider, so that it lies over the slider's own graphics.
    eng::SceneObject* touchArea = e.CreateObject("SliderTouchArea", &sliderObject->transform());
    eng::RectTransform::Ensure(touchArea)->sizeDelta = BattleWindowLayout::SLIDER_TOUCH_AREA_SIZE;
    // Alpha 0 keeps the image invisible while it gives PointerDetect an area to be hit on, 1080 x
    // 360 pixels around a slider of 900 x 120.
    touchArea->AddComponent<eng::Image>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
    settings.sliderPointer = touchArea->AddComponent<PointerDetect>();

    root->AddComponent<BattleWindowView>(settings);
    // Hidden until a mediator shows it.
    root->SetActive(false);
    return root;
}

}  // namespace

void RegisterBattleWindowTemplate() {
    eng::Resources::RegisterTemplate("UiElements/BattleWindow", eng::Template::Make("BattleWindow", BuildBattleWindow));
}
