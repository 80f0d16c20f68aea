/*
 * Builds the HUD as a tree of rectangles under a root of the reference size. The builder gathers
 * the parts that change during play in a MainHudView::Settings and adds the view once they all
 * exist. Positions are offsets from an anchor on the root's top edge, so a negative y goes down.
 * The builder loads its two sprites by the names that RegisterMainHudTemplate registers.
 */
#include "content/MainHudTemplate.h"

#include "UI/Huds/MainHud/MainHudView.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>

#include <string>

namespace {

constexpr glm::vec2 REFERENCE_SCREEN{1080.0f, 1920.0f};
constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
constexpr glm::vec2 TOP{0.5f, 1.0f};
const char* const COIN_SPRITE = "UiSprites/MainHud/Coin";
const char* const SLIDER_SPRITE = "UiSprites/MainHud/ProgressBar";

// A child rectangle anchored at one point of its parent, the pivot at the same point.
eng::SceneObject* Place(const char* name, eng::SceneObject* parent, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size) {
    eng::SceneObject* o = eng::Engine::Current().CreateObject(name, &parent->transform());
    eng::RectTransform* rect = eng::RectTransform::Ensure(o);
    // With both anchors at one point the rectangle does not stretch with its parent, so sizeDelta
    // below is its actual size.
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return o;
}

// Anchored at the middle of the top edge, so x counts from the centre line: negative is left of
// it, positive right.
eng::Text* Label(const char* name, eng::SceneObject* parent, glm::vec2 position, glm::vec2 size) {
    auto* label = Place(name, parent, TOP, position, size)->AddComponent<eng::Text>();
    label->raycastTarget = false;
    return label;
}

eng::SceneObject* BuildMainHud() {
    eng::Engine& e = eng::Engine::Current();
    eng::SceneObject* root = e.CreateObject("MainHud");
    eng::RectTransform::Ensure(root)->sizeDelta = REFERENCE_SCREEN;
    MainHudView::Settings s;

    // First, so that it draws under the rest.
    eng::SceneObject* damage = e.CreateObject("DamageImage", &root->transform());
    eng::RectTransform* damageRect = eng::RectTransform::Ensure(damage);
    // Anchors at opposite corners with a zero sizeDelta make the rectangle exactly as large as its
    // parent, whatever that size is.
    damageRect->anchorMin = {0.0f, 0.0f};
    damageRect->anchorMax = {1.0f, 1.0f};
    damageRect->sizeDelta = {0.0f, 0.0f};
    s.damageImage = damage->AddComponent<eng::Image>();
    // Alpha 0 keeps the red cover invisible until its colour is changed.
    s.damageImage->color = {0.85f, 0.05f, 0.05f, 0.0f};
    s.damageImage->raycastTarget = false;

    eng::SceneObject* coin = Place("CoinsIcon", root, TOP_LEFT, {40.0f, -40.0f}, {90.0f, 90.0f});
    auto* coinImage = coin->AddComponent<eng::Image>();
    coinImage->sprite = eng::Resources::LoadSprite(COIN_SPRITE);
    coinImage->raycastTarget = false;
    s.coinsIconTransform = &coin->transform();
    // Every text is written when the HUD is shown.
    auto* coins = Place("CoinsText", root, TOP_LEFT, {150.0f, -50.0f}, {260.0f, 70.0f})->AddComponent<eng::Text>();
    coins->raycastTarget = false;
    s.coinsText = coins;

    eng::SceneObject* slider = Place("ProgressSlider", root, TOP, {0.0f, -60.0f}, {520.0f, 36.0f});
    auto* bar = slider->AddComponent<eng::Image>();
    bar->sprite = eng::Resources::LoadSprite(SLIDER_SPRITE);
    bar->raycastTarget = false;
    s.progressSlider = slider->AddComponent<eng::Slider>();
    // The bar only displays progress; dragging it must not change the value.
    s.progressSlider->interactable = false;
    // The slider reaches 260 pixels to either side of the centre. This label is 140 wide around
    // -340, so it spans -410 to -270 and leaves a gap of 10; the next level's label mirrors it.
    s.lvlText = Label("LvlText", root, {-340.0f, -50.0f}, {140.0f, 60.0f});
    s.nextLvlSliderText = Label("NextLvlText", root, {340.0f, -50.0f}, {140.0f, 60.0f});
    // The slider ends 96 pixels below the top edge (60 plus its height of 36), so the counter at
    // 110 clears it by 14.
    s.stageText = Label("StageCounterText", root, {0.0f, -110.0f}, {360.0f, 60.0f});

    root->AddComponent<MainHudView>(s);
    // Hidden until a mediator shows it.
    root->SetActive(false);
    return root;
}

}  // namespace

void RegisterMainHudTemplate() {
    eng::Resources::RegisterSprite(COIN_SPRITE);
    eng::Resources::RegisterSprite(SLIDER_SPRITE);
    eng::Resources::RegisterTemplate(MAIN_HUD_TEMPLATE_PATH, eng::Template::Make("MainHud", BuildMainHud));
}
