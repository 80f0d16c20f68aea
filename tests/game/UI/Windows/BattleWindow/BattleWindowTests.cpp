#include "UI/Windows/BattleWindow/BattleWindowMediator.h"

#include "UI/MVP/UiObjectsHolder.h"
#include "UI/PointerDetect.h"
#include "content/BattleWindowTemplate.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/HeroScene.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exactly representable, so cooldowns land on zero: a half second is four frames.
constexpr float STEP = 0.125f;
// Twelve frames; longer than the hero's dodge clip, so the slider waits for the cooldown alone.
constexpr float DODGE_COOLDOWN = 1.5f;

// Which of the two buttons and the slider are interactable.
struct Locks {
    bool left, right, slider;
    bool operator==(const Locks&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Locks& l) {
    return os << "{left " << l.left << ", right " << l.right << ", slider " << l.slider << "}";
}

// The hero's scene with the UI canvas, its layer roots and the screen service, the battle window's
// shipped template, and a living target in front of the hero. There is no battle service: the
// hero stays in Stop, which takes attacks and dodges all the same.
class BattleWindowTest : public HeroTest {
protected:
    BattleWindowTest() {
        eng::Screen::Reset();
        E().time().frameStep = STEP;
        config.SetPlayerDodgeCoolDown(DODGE_COOLDOWN);
        RegisterBattleWindowTemplate();
        BuildUi();

        scope.BindInstance(&save);
        scope.BindInstance(&timer);
        scope.BindInstance(&saveManager);
        scope.BindInstance(holder);
        scope.BindNew<UiManager>(uiHolder);
        scope.BindNew<PlayerController>(view).AlsoAs<IDamagable>();
        scope.InjectGameObject(heroObject);
        scope.Start();
        hero = scope.Resolve<PlayerController>();
        ui = scope.Resolve<UiManager>();

        // The shared scene sets the hero's controller path after the animator was created, too late
        // for it to load; give it the controller here.
        if (!animator->runtime().Controller())
            animator->SetController(eng::AnimatorControllerAsset::Load("Animators/Hero"));
        // Off stage, as the battle service leaves the enemies of other stages: they never start, so
        // they keep the health given here.
        benchedEnemies->gameObject()->SetActive(false);
        target = AddEnemy({0.0f, 0.0f, 1.0f}, 1000.0f);
        hero->CurrentAttackedTarget(target);
        hero->OnStartAttackAnimation.Add(&events, [this](bool isLeft) {
            events.push_back(std::string(isLeft ? "L " : "R ") + std::to_string(frame));
        });
    }

    void BuildUi() {
        eng::SceneObject* canvasObject = E().CreateObject("UiCanvas");
        auto* canvas = canvasObject->AddComponent<eng::Canvas>();
        canvasObject->AddComponent<eng::GraphicRaycaster>();
        auto layer = [&](const char* name) {
            eng::SceneObject* o = E().CreateObject(name, &canvasObject->transform());
            eng::RectTransform* rect = eng::RectTransform::Ensure(o);
            rect->anchorMin = glm::vec2(0.0f);
            rect->anchorMax = glm::vec2(1.0f);
            rect->sizeDelta = glm::vec2(0.0f);
            return &o->transform();
        };
        uiHolder = canvasObject->AddComponent<UiObjectsHolder>(
            UiObjectsHolder::Settings{canvas, layer("Hud"), layer("Window"), layer("PopUp"), nullptr, nullptr});
    }

    void Open() {
        mediator = ui->ShowAdditional<BattleWindowMediator>(UiElementType::Window);
        ASSERT_NE(mediator, nullptr);
        window = dynamic_cast<BattleWindowView*>(uiHolder->TryGetUiElement(typeid(BattleWindowView)));
        ASSERT_NE(window, nullptr);
        left = Part<eng::Button>("LeftHandAttack");
        right = Part<eng::Button>("RightHandAttack");
        slider = Part<eng::Slider>("DodgeSlider");
        pointer = Part<PointerDetect>("SliderTouchArea");
        ASSERT_TRUE(left && right && slider && pointer);
        if (!dodgesRecorded) {
            dodgesRecorded = true;
            window->OnDodge.Add(&events,
                                [this](bool isLeft) { events.push_back(isLeft ? "dodge left" : "dodge right"); });
        }
    }
    // The mediator is freed at the end of the next frame.
    void Close() {
        ui->HideAdditional<BattleWindowMediator>();
        mediator = nullptr;
    }

    template <class T>
    T* Part(const std::string& name) const {
        for (T* c : window->gameObject()->GetComponentsInChildren<T>(true))
            if (c->gameObject()->name == name) return c;
        return nullptr;
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            E().Step();
            ++frame;
        }
    }
    // What a bound button reports, without the button's own lock.
    void Press(BattleWindowInputEnum input) { window->OnInputReceived.Raise(input, {}); }
    // A finger down and up: pressed in one frame, clicked in the next.
    void Tap(glm::vec2 p) {
        eng::Input().PointerDown(p.x, p.y);
        eng::Input().PointerUp(p.x, p.y);
        Step(2);
    }
    // A finger pressed on the slider's touch area, moved past the drag threshold (where the drag
    // begins) and then dx pixels further, and held there: three frames.
    void Flick(float dx) {
        const float side = dx < 0.0f ? 1.0f : -1.0f;  // start on the far side, to stay on screen
        const glm::vec2 press = BattleWindowLayout::DODGE_SLIDER_CENTER + glm::vec2(side * 300.0f, 0.0f);
        const glm::vec2 begin = press - glm::vec2(side * 20.0f, 0.0f);
        eng::Input().PointerDown(press.x, press.y);
        Step();
        eng::Input().PointerMove(begin.x, begin.y);
        Step();
        eng::Input().PointerMove(begin.x + dx, begin.y);
        Step();
        fingerAt = begin + glm::vec2(dx, 0.0f);
    }
    void Lift() {
        eng::Input().PointerUp(fingerAt.x, fingerAt.y);
        Step();
    }
    Locks Interactable() const { return {left->interactable, right->interactable, slider->interactable}; }

    UiObjectsHolder* uiHolder = nullptr;
    UiManager* ui = nullptr;
    EnemyView* target = nullptr;
    BattleWindowMediator* mediator = nullptr;
    BattleWindowView* window = nullptr;
    eng::Button* left = nullptr;
    eng::Button* right = nullptr;
    eng::Slider* slider = nullptr;
    PointerDetect* pointer = nullptr;
    bool dodgesRecorded = false;
    glm::vec2 fingerAt{0.0f};
    int frame = 0;
};

// Mashing both buttons every frame: each hand attacks at once and then every fourth frame, the
// cooldown taking a press the moment it reaches zero; the hands do not hold each other up.
TEST_F(BattleWindowTest, EachHandAttacksOncePerHalfSecondOnItsOwnCooldown) {
    Open();
    for (int f = 0; f <= 8; ++f) {
        Press(BattleWindowInputEnum::LeftHandAttack);
        if (f >= 1) Press(BattleWindowInputEnum::RightHandAttack);
        Step();
    }
    EXPECT_THAT(events, ElementsAre("L 0", "R 1", "L 4", "R 5", "L 8"));
    // The right hand's last press was at frame 5; three ticks have run since.
    EXPECT_FLOAT_EQ(mediator->Model()->RightHandAttackCooldown, 0.5f - 4 * STEP);
}

// A tap the hero refuses (no target, or a dead one) still restarts that hand's half second; the
// other hand stays free. A hero with a living target then takes the same tap.
TEST_F(BattleWindowTest, ARefusedAttackStillRestartsItsHandsCooldown) {
    EnemyView* dead = AddEnemy({0.0f, 0.0f, 1.0f}, 0.0f);
    struct Case {
        const char* name;
        EnemyView* target;
        glm::vec2 button;
        bool isLeft;
    };
    const Case cases[] = {
        {"no target, left hand", nullptr, BattleWindowLayout::LEFT_HAND_ATTACK_CENTER, true},
        {"dead target, right hand", dead, BattleWindowLayout::RIGHT_HAND_ATTACK_CENTER, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->CurrentAttackedTarget(c.target);
        Open();
        Tap(c.button);  // clicked in the second frame, whose tick already took one step off
        EXPECT_THAT(events, IsEmpty());
        EXPECT_FALSE(hero->IsInAction());
        const Locks locked = c.isLeft ? Locks{false, true, true} : Locks{true, false, true};
        EXPECT_EQ(Interactable(), locked);
        Step(2);
        EXPECT_EQ(Interactable(), locked);
        Step();
        EXPECT_EQ(Interactable(), (Locks{true, true, true}));
        Close();
        Step();
    }

    hero->CurrentAttackedTarget(target);
    Open();
    Tap(BattleWindowLayout::LEFT_HAND_ATTACK_CENTER);
    EXPECT_THAT(events, ElementsAre("L " + std::to_string(frame - 1)));
}

// Buttons and slider lock while the hero is busy; after a dodge the slider also waits out the
// dodge cooldown, while the buttons come back as soon as the hero is free.
TEST_F(BattleWindowTest, ControlsLockWhileTheHeroActsAndTheSliderWaitsOutTheDodgeCooldown) {
    Open();
    EXPECT_EQ(Interactable(), (Locks{true, true, true}));  // rendered by Show itself

    hero->IsInAction(true);
    Step();
    EXPECT_EQ(Interactable(), (Locks{false, false, false}));
    hero->IsInAction(false);
    Step();
    EXPECT_EQ(Interactable(), (Locks{true, true, true}));

    eng::Input().KeyPress("A");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "LeftDodge");
    EXPECT_EQ(mediator->Model()->DodgeCoolDown, DODGE_COOLDOWN);
    EXPECT_FALSE(mediator->Model()->IsActionAvailable);
    Step(11);
    EXPECT_FALSE(hero->IsInAction());
    EXPECT_EQ(Interactable(), (Locks{true, true, false}));
    Step();
    EXPECT_EQ(Interactable(), (Locks{true, true, true}));
}

// The slider follows the drag from where it began, 500 pixels to the whole range, and asks for a
// dodge past a tenth from either end. Distances stay clear of the 200-pixel edges.
TEST_F(BattleWindowTest, AFlickPastATenthFromEitherEndAsksForThatDodge) {
    struct Case {
        float dx;
        float value;
        const char* dodge;      // none: no dodge
        const char* heroState;  // the hero's clip after the flick
    };
    const Case cases[] = {
        {190.0f, 0.88f, nullptr, "Stop"},
        {210.0f, 0.92f, "dodge right", "RightDodge"},
        {-190.0f, 0.12f, nullptr, "Stop"},
        {-210.0f, 0.08f, "dodge left", "LeftDodge"},
        {560.0f, 1.0f, "dodge right", "RightDodge"},
        {-560.0f, 0.0f, "dodge left", "LeftDodge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        Open();
        Flick(c.dx);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        Step();  // held: a dodge locks the slider, so it asks only once
        if (c.dodge)
            EXPECT_THAT(events, ElementsAre(c.dodge));
        else
            EXPECT_THAT(events, IsEmpty());
        EXPECT_EQ(animator->CurrentStateName(), c.heroState);

        Lift();
        Close();
        Step();
        events.clear();
        hero->IsInAction(false);
        hero->StartStopAnimation();
        Step();
    }
}

// Let go, the slider glides back at seven times the frame time per second and stops once within a
// thousandth of the centre; a frame long enough to overshoot lands it on the centre.
TEST_F(BattleWindowTest, ALetGoSliderGlidesBackAndRestsNearTheCentre) {
    Open();
    Flick(190.0f);
    Lift();
    EXPECT_NEAR(slider->value(), 0.88f - 0.38f * 7.0f * STEP, 1e-5f);
    float previous = slider->value();
    for (int i = 0; i < 4; ++i) {
        Step();
        EXPECT_LE(slider->value(), previous);
        previous = slider->value();
    }
    EXPECT_GT(previous, 0.5f);
    EXPECT_LE(previous - 0.5f, 0.001f);
    Step(3);
    EXPECT_EQ(slider->value(), previous);

    E().time().frameStep = 0.25f;
    Flick(-190.0f);
    Lift();
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_THAT(events, IsEmpty());
}

// A finger held past the threshold dodges once; the slider stays put while locked, and asks
// again in the frame the dodge cooldown runs out with the hero free.
TEST_F(BattleWindowTest, AHeldFlickDodgesAgainOnlyOnceTheSliderUnlocks) {
    Open();
    Flick(250.0f);
    EXPECT_THAT(events, ElementsAre("dodge right"));
    Step(11);
    EXPECT_THAT(events, ElementsAre("dodge right"));
    EXPECT_EQ(slider->value(), 1.0f);
    Step();
    EXPECT_THAT(events, ElementsAre("dodge right", "dodge right"));
}

// A drag that began on a locked slider can move it once unlocked, but never asks for a dodge.
TEST_F(BattleWindowTest, ADragBegunOnALockedSliderNeverDodges) {
    Open();
    hero->IsInAction(true);
    Step();
    ASSERT_FALSE(slider->interactable);
    const glm::vec2 c = BattleWindowLayout::DODGE_SLIDER_CENTER;
    eng::Input().PointerDown(c.x, c.y);
    Step();
    eng::Input().PointerMove(c.x + 20.0f, c.y);  // the drag begins here, on the locked slider
    Step();
    hero->IsInAction(false);
    Step();
    ASSERT_TRUE(slider->interactable);
    for (float x : {300.0f, 320.0f, 340.0f}) {
        eng::Input().PointerMove(c.x + x, c.y);
        Step();
    }
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(animator->CurrentStateName(), "Stop");
}

// The keys dodge through a locked slider and a running cooldown, A before D in one frame, and
// each restarts the dodge cooldown.
TEST_F(BattleWindowTest, KeysADodgeLeftAndDRightWhateverTheSliderAndCooldown) {
    Open();
    hero->IsInAction(true);
    Step();
    ASSERT_FALSE(slider->interactable);

    eng::Input().KeyPress("A");
    Step();
    EXPECT_THAT(events, ElementsAre("dodge left"));
    EXPECT_EQ(animator->CurrentStateName(), "LeftDodge");
    Step(3);
    eng::Input().KeyPress("D");
    Step();
    EXPECT_THAT(events, ElementsAre("dodge left", "dodge right"));
    EXPECT_EQ(animator->CurrentStateName(), "RightDodge");
    EXPECT_EQ(mediator->Model()->DodgeCoolDown, DODGE_COOLDOWN);

    events.clear();
    eng::Input().KeyPress("D");
    eng::Input().KeyPress("A");
    Step();
    EXPECT_THAT(events, ElementsAre("dodge left", "dodge right"));
}

// Show joins the view's two events and the tick once; Hide leaves all three, and the view's own
// bindings come and go with it, so a reopening binds everything exactly once and starts with
// fresh cooldowns.
TEST_F(BattleWindowTest, ShowAndHideAttachAndDetachExactlyOnce) {
    const int ticks = timer.OnTick.Count();
    auto expectBound = [&](int n) {
        EXPECT_EQ(timer.OnTick.Count(), ticks + n);
        EXPECT_EQ(window->OnInputReceived.Count(), n);
        EXPECT_EQ(window->OnDodge.Count(), n + 1);  // the test's own recorder stays
        EXPECT_EQ(left->onClick.Count(), n);
        EXPECT_EQ(right->onClick.Count(), n);
        EXPECT_EQ(pointer->OnBeginDragEvent.Count(), n);
        EXPECT_EQ(pointer->OnDragEvent.Count(), n);
        EXPECT_EQ(pointer->OnEndDragEvent.Count(), n);
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Open();
        expectBound(1);
        EXPECT_EQ(Interactable(), (Locks{true, true, true}));
        Press(BattleWindowInputEnum::LeftHandAttack);
        Step();
        Close();
        expectBound(0);
        Step(2);  // ticks go on without the freed mediator
    }
    EXPECT_THAT(events, ElementsAre("L 0", "L 3"));
}

}  // namespace
