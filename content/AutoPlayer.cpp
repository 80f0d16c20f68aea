/*
 * Turns what is on screen into pointer input, one step per frame. Act plays a queue of steps and
 * calls Decide only once the queue is empty, so a gesture is finished before the next look. Decide
 * tries the tutorial first, then an open inventory, barrels, opening the inventory and melee, and
 * the first that applies queues its steps through Tap, Drag and Wait. The autoplay helpers answer
 * where an element is and whether the pointer would reach it. Between looks only the random
 * generator, the attack count and the tutorial hand's last press are kept.
 */
#include "content/AutoPlayer.h"

#include "BattleField/StaticDropItems/BarrelDropLoot.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Tutor/TutorHand.h"
#include "Tutor/TutorUi.h"
#include "UI/Custom/PlayerEquipmentSlotView.h"
#include "UI/Custom/PlayerInventorySlotView.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/InputDevice.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace autoplay {

// The centre is written as soon as a rectangle is found, even when the answer is then false
// because it lies off screen, so callers use it only after true. The far edges are excluded: on a
// screen 1000 pixels wide, x = 999.5 is inside and x = 1000 is not.
bool OnScreen(const eng::SceneObject* element, glm::vec2& center) {
    if (!element || !element->activeInHierarchy()) return false;
    auto* rect = element->GetComponent<eng::RectTransform>();
    if (!rect) return false;
    eng::Rect r = rect->WorldRect();
    center = r.min() + r.size() * 0.5f;
    const glm::vec2 screen = eng::Screen::Size();
    return center.x >= 0.0f && center.y >= 0.0f && center.x < screen.x && center.y < screen.y;
}

// Only the centre is tested. A control whose middle is covered by something else counts as hidden
// even if its edges could be pressed.
bool VisibleCenter(const eng::SceneObject* control, glm::vec2& center) {
    if (!OnScreen(control, center)) return false;
    auto hits = eng::EventSystem::Current().RaycastAll(center);
    return !hits.empty() && hits.front().gameObject->transform().IsChildOf(&control->transform());
}

eng::SceneObject* FindShown(eng::Engine& engine, const std::string& name) { return engine.Find(name); }

namespace {

// Pixels from a point to a rectangle; 0 inside it.
float DistanceTo(const eng::Rect& r, glm::vec2 point) {
    // Clamping gives the closest point of the rectangle. For x 100 to 200 and y 0 to 50, the point
    // (230, 90) clamps to (200, 50), which is 50 pixels away.
    const glm::vec2 nearest = glm::clamp(point, r.min(), r.max());
    return glm::distance(nearest, point);
}

// Narrows a search that runs over several element types: best, found and center carry over from
// one call to the next, so a later type wins only if it is at least as near as what was found
// before.
template <class T>
void ConsiderNearest(eng::Engine& engine, glm::vec2 point, float& best, bool& found, glm::vec2& center) {
    for (T* element : engine.FindObjectsOfType<T>()) {
        glm::vec2 middle;
        if (!VisibleCenter(element->gameObject(), middle)) continue;
        // Not checked for null because VisibleCenter has already required a RectTransform on this
        // object.
        auto* rect = element->gameObject()->template GetComponent<eng::RectTransform>();
        const float d = DistanceTo(rect->WorldRect(), point);
        // Equal distances pass, so an element exactly at the limit counts, and on a tie the one
        // looked at last wins. Elements that both contain the point tie at 0.
        if (d > best) continue;
        best = d;
        center = middle;
        found = true;
    }
}

}  // namespace

// The order of the three calls settles ties: an inventory cell is preferred to a button at the
// same distance, and an equipment slot to both. When nothing is found, center is left untouched.
bool UncoveredElementNear(eng::Engine& engine, glm::vec2 point, float within, glm::vec2& center) {
    float best = within;
    bool found = false;
    ConsiderNearest<eng::Button>(engine, point, best, found, center);
    ConsiderNearest<PlayerInventorySlotView>(engine, point, best, found, center);
    ConsiderNearest<PlayerEquipmentSlotView>(engine, point, best, found, center);
    return found;
}

}  // namespace autoplay

namespace {

// What a player sees of the screens, by the names their controls carry.
constexpr const char* LEFT_ATTACK = "LeftHandAttack";
constexpr const char* RIGHT_ATTACK = "RightHandAttack";
constexpr const char* DODGE_AREA = "SliderTouchArea";
constexpr float DODGE_SWIPE = 420.0f;  // pixels: well past the slider's dodge edges
constexpr const char* INVENTORY_PANEL = "InventoryGrid";
constexpr const char* CHEST_BUTTON = "OpenCloseButton";
constexpr const char* SELL_SLOT = "SellEquipmentSlot";
constexpr const char* NEW_ITEMS_BADGE = "NewItemsBadge";
constexpr const char* FULL_MARK = "FullIcon";
constexpr int DRAG_FRAMES = 8;
constexpr const char* CLOSED_MODEL = "Closed";
constexpr float BARREL_SEEN_WITHIN = 25.0f;  // world units: closer, a barrel is big enough to tap
constexpr float BARREL_MIDDLE = 0.7f;        // its height's middle
// The tutorial's hand: how far (pixels) from what it shows it may rest, and how far it must have
// travelled for a drag.
constexpr float HAND_NEAR_CONTROL = 120.0f;
constexpr float HAND_NEAR_BARREL = 400.0f;
constexpr float HAND_MIN_DRAG = 60.0f;
// These are compared exactly with the animator's current state name. A state that matches none of
// them makes the player wait a frame and look again.
constexpr const char* HAND_POINTING = "Pointed";
constexpr const char* HAND_PRESSED = "DownStop";
constexpr const char* HAND_LIFTED = "UpStop";

// An item without a slot list fits nowhere.
bool Fits(const EquipmentData& item, EquipmentSlot slot) {
    const auto* slots = item.EquipmentSlots();
    return slots && std::find(slots->begin(), slots->end(), slot) != slots->end();
}

// What makes two items twins for merging: the same type and level. Their ids and scores are not
// compared.
bool SameKind(const EquipmentData& a, const EquipmentData& b) {
    return a.EquipmentType() == b.EquipmentType() && a.Level() == b.Level();
}

// VisibleCenter rejects a null control first, so the dereference after it is never reached with
// one. A control that has no Button of its own is usable whenever it is visible.
bool Usable(const eng::SceneObject* control, glm::vec2& center) {
    if (!autoplay::VisibleCenter(control, center)) return false;
    auto* button = control->GetComponent<eng::Button>();
    return !button || button->IsInteractable();
}

}  // namespace

// Press and release are separate steps, so they reach the input device in consecutive frames.
void AutoPlayer::Tap(glm::vec2 at) {
    _steps.push_back({Step::Kind::Down, at});
    _steps.push_back({Step::Kind::Up, at});
}

// Queues frames + 2 steps. The last move lands exactly on the target before the release: from x =
// 100 to x = 180 in 8 frames, the moves go to 110, 120 and so on up to 180.
void AutoPlayer::Drag(glm::vec2 from, glm::vec2 to, int frames) {
    _steps.push_back({Step::Kind::Down, from});
    for (int i = 1; i <= frames; ++i)
        _steps.push_back({Step::Kind::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))});
    _steps.push_back({Step::Kind::Up, to});
}

void AutoPlayer::Wait(int frames) {
    for (int i = 0; i < frames; ++i) _steps.push_back({Step::Kind::Wait, {}});
}

// The first step of a new decision is played in the same frame. When there is nothing to do, the
// screen is looked at again after six idle frames.
void AutoPlayer::Act(eng::Engine& engine) {
    if (_steps.empty() && !Decide(engine)) Wait(6);
    if (_steps.empty()) return;
    Step step = _steps.front();
    _steps.pop_front();
    switch (step.kind) {
        case Step::Kind::Down: eng::Input().PointerDown(step.at.x, step.at.y); break;
        case Step::Kind::Move: eng::Input().PointerMove(step.at.x, step.at.y); break;
        case Step::Kind::Up: eng::Input().PointerUp(step.at.x, step.at.y); break;
        case Step::Kind::Wait: break;
    }
}

// True means that steps were queued; false makes Act idle. The order of the checks is the order of
// priority, and at most one action is chosen per look.
bool AutoPlayer::Decide(eng::Engine& engine) {
    if (FollowTutorial(engine)) return true;
    glm::vec2 at;
    // The open inventory, once it has stopped sliding: sort what is in it, then close it so that
    // the stage goes on.
    if (autoplay::VisibleCenter(autoplay::FindShown(engine, INVENTORY_PANEL), at)) {
        // With the panel visible but the chest button not usable, nothing is moved yet: the answer
        // is false and the next look tries again.
        if (!Usable(autoplay::FindShown(engine, CHEST_BUTTON), at)) return false;
        // Each call queues a single move, so the inventory is closed only on a look that finds
        // nothing left to move.
        if (SortInventory(engine)) return true;
        if (Usable(autoplay::FindShown(engine, CHEST_BUTTON), at)) {
            Tap(at);
            Wait(40);
            return true;
        }
        return false;
    }

    // In melee: strike with whichever hand is ready, and now and then dodge with a swipe.
    auto* left = autoplay::FindShown(engine, LEFT_ATTACK);
    auto* right = autoplay::FindShown(engine, RIGHT_ATTACK);
    glm::vec2 leftAt, rightAt;
    // A button that is absent and one that is present but not usable are different cases. Both
    // absent means out of melee, which allows opening the inventory; both present but unusable
    // means waiting for a hand to be ready.
    const bool leftReady = Usable(left, leftAt);
    const bool rightReady = Usable(right, rightAt);
    // Barrels go by as the hero walks: they come before the items, which wait in the inventory.
    if (TapBarrel(engine)) return true;
    if (!left && !right) {
        // Out of melee, new items marked on the chest: open the inventory to sort them.
        glm::vec2 mark;
        // The marks only need to be on screen, not to be what the pointer would hit, because the
        // tap goes to the chest button. Their position is not used.
        const bool marked = autoplay::OnScreen(autoplay::FindShown(engine, NEW_ITEMS_BADGE), mark) ||
                            autoplay::OnScreen(autoplay::FindShown(engine, FULL_MARK), mark);
        if (marked && Usable(autoplay::FindShown(engine, CHEST_BUTTON), at)) {
            Tap(at);
            Wait(40);
            return true;
        }
    }
    if (!leftReady && !rightReady) return false;
    // The draw comes before the test of the dodge area, so it is made whether or not a dodge is
    // possible. Swapping the two would change the sequence that a given seed produces.
    if (_random.Range(0, 8) == 0 && Usable(autoplay::FindShown(engine, DODGE_AREA), at)) {
        const float side = _random.Range(0, 2) == 0 ? -1.0f : 1.0f;
        Drag(at, at + glm::vec2(side * DODGE_SWIPE, 0.0f), 6);
        Wait(20);
        return true;
    }
    ++_attacks;
    // With both hands ready the strikes alternate by the count's parity: the first makes it 1 and
    // goes right, the second makes it 2 and goes left. With one hand ready, that hand is used
    // whatever the count.
    const bool useLeft = leftReady && (!rightReady || _attacks % 2 == 0);
    Tap(useLeft ? leftAt : rightAt);
    Wait(_random.Range(4, 12));
    return true;
}

// While an overlay is active this answers true and queues at least a wait, which keeps Decide from
// going on to the inventory, barrels or attacks.
bool AutoPlayer::FollowTutorial(eng::Engine& engine) {
    TutorUi* tutor = nullptr;
    for (TutorUi* shown : engine.FindObjectsOfType<TutorUi>())
        if (shown->gameObject()->activeInHierarchy()) tutor = shown;
    TutorHand* hand = tutor ? tutor->TutorHand() : nullptr;
    if (!tutor) {
        // Forgets a half-watched drag, so that a press seen in one overlay is not paired with a
        // lift in a later one.
        _handPressed = false;
        return false;
    }
    // An overlay without its hand shows nothing to do: wait for it to go.
    if (!hand || !hand->gameObject()->activeInHierarchy()) {
        Wait(6);
        return true;
    }
    const glm::vec2 at(hand->transform().position());
    // Without an animator the state is empty and matches no pose, so the code falls through to the
    // one-frame wait at the end.
    auto* pose = hand->gameObject()->GetComponentInChildren<eng::Animator>();
    const std::string state = pose ? pose->CurrentStateName() : std::string();
    glm::vec2 target, from, to;
    if (state == HAND_POINTING) {
        _handPressed = false;
        // Controls come first; barrels are considered only when no uncovered element is within
        // reach of the hand.
        if (autoplay::UncoveredElementNear(engine, at, HAND_NEAR_CONTROL, target)) {
            Tap(target);
            Wait(30);
            return true;
        }
        // Over the world: the closed barrel just below the hand.
        auto* camera = engine.FindObjectOfType<eng::Camera>();
        // Unlike the search among controls, the limit itself is excluded here, and of two barrels
        // equally far the first one found is kept.
        float best = HAND_NEAR_BARREL;
        bool found = false;
        // Without a camera nothing can be projected to the screen, so the loop gets an empty list
        // and the search ends as not found.
        for (BarrelDropLoot* barrel : camera ? engine.FindObjectsOfType<BarrelDropLoot>() : std::vector<BarrelDropLoot*>{}) {
            eng::Transform* closed = barrel->transform().Find(CLOSED_MODEL);
            if (!closed || !closed->gameObject()->activeInHierarchy()) continue;
            const glm::vec3 middle = barrel->transform().position() + glm::vec3(0.0f, BARREL_MIDDLE, 0.0f);
            const glm::vec3 seen = camera->WorldToScreenPoint(middle);
            // A point at or behind the near plane has no meaningful place on the screen.
            if (seen.z <= camera->nearClipPlane) continue;
            const float d = glm::distance(glm::vec2(seen), at);
            if (d < best) {
                best = d;
                target = glm::vec2(seen);
                found = true;
            }
        }
        if (found) Tap(target);
        Wait(found ? 30 : 6);
        return true;
    }
    // The drag it repeats: watch where the finger goes down, then where it comes up again.
    if (state == HAND_PRESSED && !_handPressed) {
        // The flag keeps later frames in the same pose from overwriting the starting point, so the
        // place kept is where the finger first went down.
        _handPressed = true;
        _handPressedAt = at;
    } else if (state == HAND_LIFTED && _handPressed && glm::distance(at, _handPressedAt) >= HAND_MIN_DRAG) {
        // Cleared before the ends are looked up: if either has no uncovered element near it, the
        // hand's next press starts the watch again.
        _handPressed = false;
        if (autoplay::UncoveredElementNear(engine, _handPressedAt, HAND_NEAR_CONTROL, from) &&
            autoplay::UncoveredElementNear(engine, at, HAND_NEAR_CONTROL, to)) {
            Drag(from, to, DRAG_FRAMES);
            Wait(30);
            return true;
        }
    }
    // A single frame, not six as elsewhere, so that the hand is looked at every frame and a brief
    // press or lift pose is not skipped.
    Wait(1);
    return true;
}

// A closed barrel in view, near enough and not under any control: tap it.
bool AutoPlayer::TapBarrel(eng::Engine& engine) {
    // Takes the first barrel that passes all the tests, which need not be the nearest.
    auto* camera = engine.FindObjectOfType<eng::Camera>();
    if (!camera) return false;
    const glm::vec2 screen = eng::Screen::Size();
    for (BarrelDropLoot* barrel : engine.FindObjectsOfType<BarrelDropLoot>()) {
        eng::Transform* closed = barrel->transform().Find(CLOSED_MODEL);
        if (!closed || !closed->gameObject()->activeInHierarchy()) continue;
        const glm::vec3 middle = barrel->transform().position() + glm::vec3(0.0f, BARREL_MIDDLE, 0.0f);
        const glm::vec3 at = camera->WorldToScreenPoint(middle);
        // The z of the projected point is its depth in front of the camera, so this keeps barrels
        // between the near plane and 25 units away.
        if (at.z <= camera->nearClipPlane || at.z > BARREL_SEEN_WITHIN) continue;
        if (at.x < 0.0f || at.y < 0.0f || at.x >= screen.x || at.y >= screen.y) continue;
        // Any hit at all rules the barrel out, since a tap there would land on the interface
        // instead.
        if (!eng::EventSystem::Current().RaycastAll(glm::vec2(at)).empty()) continue;
        Tap(glm::vec2(at));
        Wait(10);
        return true;
    }
    return false;
}

// One move per look, as a player would: merge an item into its twin, equip it where it beats what
// is worn, or sell it.
bool AutoPlayer::SortInventory(eng::Engine& engine) {
    glm::vec2 from, to;
    // Cells are handled in the order found, and for each the choices are tried in turn: worn twin,
    // twin in another cell, better fit, sale. The function returns after queuing one drag because
    // the drag may change the contents, and the next look reads them afresh.
    auto cells = engine.FindObjectsOfType<PlayerInventorySlotView>();
    auto slots = engine.FindObjectsOfType<PlayerEquipmentSlotView>();
    for (PlayerInventorySlotView* cell : cells) {
        const std::shared_ptr<EquipmentData>& item = cell->EquipmentData();
        if (!item || !autoplay::VisibleCenter(cell->gameObject(), from)) continue;
        // An item with no merge progress to gain skips both twin searches but can still be
        // equipped or sold.
        const bool mergeable = item->MaxMergeProgress() > 0;
        // Its twin, worn or in another cell.
        for (PlayerEquipmentSlotView* slot : slots) {
            const auto& worn = slot->EquipmentData();
            if (mergeable && worn && SameKind(*worn, *item) && autoplay::VisibleCenter(slot->gameObject(), to)) {
                Drag(from, to, DRAG_FRAMES);
                Wait(30);
                return true;
            }
        }
        for (PlayerInventorySlotView* other : cells) {
            const auto& twin = other->EquipmentData();
            // Without the first test an item would be its own twin and be dragged onto itself.
            if (other != cell && mergeable && twin && SameKind(*twin, *item) &&
                autoplay::VisibleCenter(other->gameObject(), to)) {
                Drag(from, to, DRAG_FRAMES);
                Wait(30);
                return true;
            }
        }
        // A slot it fits where it beats what is worn.
        for (PlayerEquipmentSlotView* slot : slots) {
            const auto& worn = slot->EquipmentData();
            // An empty slot always counts as an improvement, an equal score does not: an item of
            // 40 against a worn 40 goes on to be sold.
            const bool better = !worn || worn->PowerScore() < item->PowerScore();
            if (Fits(*item, slot->EquipmentSlot()) && better && autoplay::VisibleCenter(slot->gameObject(), to)) {
                Drag(from, to, DRAG_FRAMES);
                Wait(30);
                return true;
            }
        }
        // Reached when the item can neither merge nor improve a slot. If the sell slot is not
        // usable, the item stays and the next cell is tried.
        if (Usable(autoplay::FindShown(engine, SELL_SLOT), to)) {
            Drag(from, to, DRAG_FRAMES);
            Wait(30);
            return true;
        }
    }
    // Nothing could be moved, which is what lets Decide close the inventory.
    return false;
}
