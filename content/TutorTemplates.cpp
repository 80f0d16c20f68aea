/*
 * Registers the pointing hand's sprite and one template per tutorial step. Each template holds a
 * function that remembers its step number and, when run, builds the overlay: a screen root, the
 * masks, the hint for that step and the hidden hand, which is then handed to TutorUi. The step
 * number alone decides the hint's text and whether the mask has a hole in it.
 */
#include "content/TutorTemplates.h"

#include "Managers/InputManager.h"
#include "Tutor/TutorHand.h"
#include "Tutor/TutorUi.h"
#include "Tutor/TutorialStep.h"
#include "UI/MVP/UiManager.h"
#include "content/EquipmentHudTemplate.h"
#include "content/ScreenParts.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <string>

namespace {

using screenparts::REFERENCE_SCREEN;

constexpr eng::Color MASK_COLOR{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec2 HINT_CENTER{540.0f, 1720.0f};
constexpr glm::vec2 HINT_SIZE{960.0f, 180.0f};
constexpr glm::vec2 HAND_SIZE{140.0f, 180.0f};

// Indexed by step, so the order must follow the step numbers. Raising TUTOR_OVERLAY_COUNT without
// adding a hint here still compiles but leaves a null pointer at the end, which must not reach
// Label's std::string parameter.
const std::array<const char*, TUTOR_OVERLAY_COUNT> HINTS = {
    "Tap the barrel to open it",
    "Open your inventory",
    "Drag the axe onto your left hand",
    "Close the inventory to start the stage",
    "New axes! Open the inventory",
    "Drag one axe onto the other to merge them",
    "Merge the axe into the one in your hand",
};

// A blocking rectangle between two screen corners; the pointer stops on it.
void Mask(eng::SceneObject* root, glm::vec2 low, glm::vec2 high) {
    // A strip without width or height adds no object, so a hole that touches a screen edge simply
    // gets fewer masks around it.
    if (high.x <= low.x || high.y <= low.y) return;
    eng::SceneObject* o = screenparts::Place(TUTOR_MASK_NAME, root, (low + high) * 0.5f, high - low);
    o->tag = std::string(InputManager::TUTOR_MASK_TAG);
    auto* image = o->AddComponent<eng::Image>();
    image->color = MASK_COLOR;
    image->raycastTarget = true;
}

// The whole screen but a hole: four rectangles around it.
void MaskAround(eng::SceneObject* root, glm::vec2 holeCenter, glm::vec2 holeSize) {
    // A hole of {100, 100} centred on {200, 300} runs from {150, 250} to {250, 350}. The left
    // strip then covers x 0 to 150 and the right one x 250 to 1080, both at full height; the other
    // two fill y 0 to 250 and 350 to 1920 between them. No two strips overlap, which would darken
    // the translucent colour twice.
    const glm::vec2 low = holeCenter - holeSize * 0.5f;
    const glm::vec2 high = holeCenter + holeSize * 0.5f;
    Mask(root, {0.0f, 0.0f}, {low.x, REFERENCE_SCREEN.y});
    Mask(root, {high.x, 0.0f}, REFERENCE_SCREEN);
    Mask(root, {low.x, 0.0f}, {high.x, low.y});
    Mask(root, {low.x, high.y}, {high.x, REFERENCE_SCREEN.y});
}

// The hand hangs from the point it shows; it is positioned from the screen's middle (the frame of
// the canvas's own points) and is never hit.
TutorHand* BuildHand(eng::SceneObject* root) {
    eng::SceneObject* hand = eng::Engine::Current().CreateObject("Hand", &root->transform());
    auto* rect = eng::RectTransform::Ensure(hand);
    rect->anchorMin = rect->anchorMax = glm::vec2(0.5f);
    // The pivot is on the top edge, 35% of the way across: of the 140 pixels of width, 49 lie left
    // of the shown point and 91 right of it, and the whole height of 180 hangs below.
    rect->pivot = {0.35f, 1.0f};
    rect->sizeDelta = HAND_SIZE;
    auto* image = hand->AddComponent<eng::Image>();
    image->sprite = eng::Resources::LoadSprite(TUTOR_HAND_SPRITE);
    image->raycastTarget = false;
    eng::SceneObject* pose = eng::Engine::Current().CreateObject("Pose", &hand->transform());
    pose->AddComponent<eng::Animator>()->controllerPath = TUTOR_HAND_ANIMATOR_PATH;
    hand->SetActive(false);
    return hand->AddComponent<TutorHand>();
}

eng::SceneObject* BuildOverlay(int step) {
    // The literal zero followed by the number gives two digits only for steps 0 to 9.
    eng::SceneObject* root = screenparts::ScreenRoot(("Tutor_0" + std::to_string(step)).c_str());
    // The step that lifts nothing leaves the chest button to be pressed through.
    if (step == TutorialStep::OpenInventory)
        MaskAround(root, EquipmentHudLayout::CHEST_BUTTON_CENTER, EquipmentHudLayout::CHEST_BUTTON_SIZE);
    else
        Mask(root, {0.0f, 0.0f}, REFERENCE_SCREEN);
    screenparts::Label("Hint", root, HINT_CENTER, HINT_SIZE, HINTS[static_cast<std::size_t>(step)]);
    root->AddComponent<TutorUi>(BuildHand(root));
    return root;
}

}  // namespace

void RegisterTutorTemplates() {
    eng::Resources::RegisterSprite(TUTOR_HAND_SPRITE);
    for (int step = 0; step < TUTOR_OVERLAY_COUNT; ++step) {
        const std::string path = UiManager::GetTutorPath(step);
        // The step is captured by value, so each template keeps its own number after the loop has
        // moved on.
        eng::Resources::RegisterTemplate(path, eng::Template::Make(path, [step] { return BuildOverlay(step); }));
    }
}
