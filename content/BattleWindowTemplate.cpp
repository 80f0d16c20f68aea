#include "content/BattleWindowTemplate.h"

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

constexpr glm::vec2 REFERENCE_SCREEN{1080.0f, 1920.0f};

// A child rectangle placed from its parent's lower-left corner.
eng::SceneObject* Place(const char* name, eng::SceneObject* parent, glm::vec2 center, glm::vec2 size) {
    eng::SceneObject* o = eng::Engine::Current().CreateObject(name, &parent->transform());
    eng::RectTransform* rect = eng::RectTransform::Ensure(o);
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(center);
    return o;
}

eng::Button* AttackButton(const char* name, eng::SceneObject* root, glm::vec2 center) {
    eng::SceneObject* o = Place(name, root, center, BattleWindowLayout::ATTACK_BUTTON_SIZE);
    o->AddComponent<eng::Image>()->color = {0.85f, 0.3f, 0.2f, 0.9f};
    return o->AddComponent<eng::Button>();
}

eng::SceneObject* BuildBattleWindow() {
    eng::Engine& e = eng::Engine::Current();
    // The root covers the reference screen, centred on its layer root, so that the children's
    // positions are screen pixels.
    eng::SceneObject* root = e.CreateObject("BattleWindow");
    eng::RectTransform* rootRect = eng::RectTransform::Ensure(root);
    rootRect->sizeDelta = REFERENCE_SCREEN;

    BattleWindowView::Settings settings;
    settings.leftHandAttack = AttackButton("LeftHandAttack", root, BattleWindowLayout::LEFT_HAND_ATTACK_CENTER);
    settings.rightHandAttack = AttackButton("RightHandAttack", root, BattleWindowLayout::RIGHT_HAND_ATTACK_CENTER);

    eng::SceneObject* sliderObject =
        Place("DodgeSlider", root, BattleWindowLayout::DODGE_SLIDER_CENTER, BattleWindowLayout::DODGE_SLIDER_SIZE);
    auto* slider = sliderObject->AddComponent<eng::Slider>();
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetValueWithoutNotify(BattleWindowView::SLIDER_CENTER);
    settings.dodgeSlider = slider;
    auto* background = e.CreateObject("Background", &sliderObject->transform())->AddComponent<eng::Image>();
    eng::RectTransform::Ensure(background->gameObject())->sizeDelta = BattleWindowLayout::DODGE_SLIDER_SIZE;
    background->color = {0.2f, 0.2f, 0.25f, 0.8f};
    background->raycastTarget = false;

    // Last child of the slider, so that it lies over the slider's own graphics.
    eng::SceneObject* touchArea = e.CreateObject("SliderTouchArea", &sliderObject->transform());
    eng::RectTransform::Ensure(touchArea)->sizeDelta = BattleWindowLayout::SLIDER_TOUCH_AREA_SIZE;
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
