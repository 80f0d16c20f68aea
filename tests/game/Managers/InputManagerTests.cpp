/*
 * Feeds simulated pointer and touch events to an InputManager and compares what it raises, as an
 * ordered list of strings, with the exact list expected. The fixture hooks the three events once
 * and lets the engine and then the timer run in each frame, so a device call made before a frame
 * is reported within that frame. The first tests contrast editor mode with touch mode; the later
 * ones query what lies under a point on the canvas given at initialisation, and check the state
 * after disposal.
 */
#include "Managers/InputManager.h"

#include "System/Timer.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

#include <fmt/format.h>

namespace {

// An empty marker: the type of the pointer passed to TryGetComponentOnUi tells the lookup which
// component to find.
struct InventorySlot : eng::Component {};

class InputManagerTest : public UiTest {
protected:
    InputManagerTest() {
        ui = MakeCanvas("UI");
        input.Init(ui->gameObject()->GetComponent<eng::GraphicRaycaster>(), &timer);
        input.OnInputDown.Add(this, &InputManagerTest::Down);
        input.OnDrag.Add(this, &InputManagerTest::Drag);
        input.OnInputUp.Add(this, &InputManagerTest::Up);
    }
    // One frame: the device is sampled, then the game's tick reads it.
    void Frame() {
        E().Step();
        timer.Update();
    }
    void Down(glm::vec2 p) { events.push_back(fmt::format("Down {},{}", p.x, p.y)); }
    // p is the current position, d the movement since the last reported position and t the
    // movement since the press. After a press at 100,200 and a report at 130,260, a move to
    // 140,260 gives d10,0 and t40,60.
    void Drag(glm::vec2 p, glm::vec2 d, glm::vec2 t) {
        events.push_back(fmt::format("Drag {},{} d{},{} t{},{}", p.x, p.y, d.x, d.y, t.x, t.y));
    }
    void Up(glm::vec2 p, glm::vec2 d, glm::vec2 t) {
        events.push_back(fmt::format("Up {},{} d{},{} t{},{}", p.x, p.y, d.x, d.y, t.x, t.y));
    }

    // Declared before input, so it is destroyed after it and outlives the manager that holds its
    // address.
    Timer timer;
    InputManager input;
    eng::Canvas* ui;
};

}  // namespace

TEST_F(InputManagerTest, EditorReportsThePressAndThenADragOnEveryTickUntilRelease) {
    // In this mode the press tick raises both a Down and a zero Drag, and a held pointer keeps
    // raising zero Drags.
    E().SetIsEditor(true);
    eng::Input().PointerDown(100, 200);
    Frame();
    EXPECT_TRUE(input.IsSwiping());
    Frame();  // held still
    eng::Input().PointerMove(130, 260);
    Frame();
    eng::Input().PointerMove(140, 260);
    Frame();
    // The release tick raises Up alone, with its own last movement: 140,260 to 150,270 is d10,10,
    // and t50,70 counts from 100,200.
    eng::Input().PointerUp(150, 270);
    Frame();
    EXPECT_FALSE(input.IsSwiping());
    EXPECT_EQ(events, (std::vector<std::string>{"Down 100,200", "Drag 100,200 d0,0 t0,0", "Drag 100,200 d0,0 t0,0",
                                                "Drag 130,260 d30,60 t30,60", "Drag 140,260 d10,0 t40,60",
                                                "Up 150,270 d10,10 t50,70"}));

    // The next press measures from its own start.
    events.clear();
    eng::Input().PointerDown(10, 10);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Down 10,10", "Drag 10,10 d0,0 t0,0"}));
}

TEST_F(InputManagerTest, DeviceReportsOnlyMovesOfTheFirstTouch) {
    eng::Input().TouchBegin(0, 100, 200);
    Frame();
    // Without the editor flag a press alone is not yet a swipe; the first movement makes it one.
    EXPECT_FALSE(input.IsSwiping());
    eng::Input().TouchBegin(1, 900, 900);  // a second finger is ignored
    Frame();                               // resting: nothing
    eng::Input().TouchMove(0, 120, 230);
    eng::Input().TouchMove(1, 950, 900);
    Frame();
    EXPECT_TRUE(input.IsSwiping());
    eng::Input().TouchMove(0, 125, 230);
    Frame();
    // Lifting the second finger must not end the first one's drag, so this frame adds no event.
    eng::Input().TouchEnd(1, 950, 900);
    Frame();
    eng::Input().TouchCancel(0, 125, 240);  // canceled counts as lifted
    Frame();
    EXPECT_FALSE(input.IsSwiping());
    EXPECT_EQ(events, (std::vector<std::string>{"Down 100,200", "Drag 120,230 d20,30 t20,30",
                                                "Drag 125,230 d5,0 t25,30", "Up 125,240 d0,10 t25,40"}));
}

TEST_F(InputManagerTest, DeviceTapWithoutMovementIsAPressAndARelease) {
    eng::Input().PointerDown(300, 300);
    Frame();
    Frame();
    eng::Input().PointerUp(300, 300);
    Frame();
    EXPECT_FALSE(input.IsSwiping());
    EXPECT_EQ(events, (std::vector<std::string>{"Down 300,300", "Up 300,300 d0,0 t0,0"}));
}

// True from IsPointerOverUIObject means that nothing on the canvas takes a hit at the point, so
// the button gives false and open space gives true.
TEST_F(InputManagerTest, PointIsFreeWhenTheUiCanvasHasNothingThere) {
    MakeImage("button", ui->transform(), {100, 100});
    eng::Canvas* overlay = MakeCanvas("Overlay", 10);
    MakeImage("tutor", overlay->transform(), {800, 800});
    eng::Text* label = nullptr;
    {
        auto* o = E().CreateObject("caption", &ui->transform());
        label = o->AddComponent<eng::Text>();
        label->raycastTarget = false;
        o->transform().SetPosition({500, 500, 0});
    }
    EXPECT_FALSE(input.IsPointerOverUIObject({100, 100}));
    EXPECT_TRUE(input.IsPointerOverUIObject({400, 1500}));  // open world
    EXPECT_TRUE(input.IsPointerOverUIObject({800, 800}));   // another canvas is not consulted
    EXPECT_TRUE(input.IsPointerOverUIObject({500, 500}));   // a label that takes no hits
}

TEST_F(InputManagerTest, ATutorialMaskInFrontHidesTheSlotUnderIt) {
    struct Case {
        const char* what;
        bool maskInFront;
        bool withMask;
        bool found;
    };
    const Case cases[] = {
        {"mask in front", true, true, false},
        {"slot in front of the mask", false, true, true},
        {"no mask", false, false, true},
    };
    const glm::vec2 at{300, 400};
    for (const Case& c : cases) {
        eng::SceneObject* root = E().CreateObject("root", &ui->transform());
        root->AddComponent<eng::RectTransform>();
        auto addMask = [&] {
            MakeImage("mask", root->transform(), {540, 960}, {1080, 1920})->gameObject()->tag = "TutorMask";
        };
        // Siblings created later lie in front, so calling addMask before or after the slot is made
        // decides which covers the other.
        if (c.withMask && !c.maskInFront) addMask();
        eng::Image* slotImage = MakeImage("slot", root->transform(), at);
        auto* slot = slotImage->gameObject()->AddComponent<InventorySlot>();
        MakeImage("icon", slotImage->transform(), at, {50, 50});  // passed over: no slot on it
        if (c.withMask && c.maskInFront) addMask();

        // Starts out non-null so that a failed lookup has to be seen clearing it.
        InventorySlot* result = slot;
        EXPECT_EQ(input.TryGetComponentOnUi(at, result), c.found) << c.what;
        EXPECT_EQ(result, c.found ? slot : nullptr) << c.what;
        // Removes this case's slot and mask, which would otherwise share the same point with the
        // next case's.
        eng::Destroy(root);
    }
    InventorySlot* result = nullptr;
    EXPECT_FALSE(input.TryGetComponentOnUi({1000, 100}, result));
}

TEST_F(InputManagerTest, AfterDisposeNothingIsRaisedAndNoHandlerSurvives) {
    // The constructor has already called Init; a second subscription would make each timer update
    // process the input twice.
    input.Init(ui->gameObject()->GetComponent<eng::GraphicRaycaster>(), &timer);  // again: still one tick
    EXPECT_EQ(timer.OnTick.Count(), 1);
    eng::Input().PointerDown(100, 100);
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"Down 100,100"});

    // Disposal comes while the pointer is still down, so the later move and release would show up
    // as events if anything were still attached.
    input.Dispose();
    input.Dispose();
    EXPECT_EQ(timer.OnTick.Count(), 0);
    EXPECT_FALSE(input.OnInputDown.HasHandlers() || input.OnDrag.HasHandlers() || input.OnInputUp.HasHandlers());
    EXPECT_FALSE(input.IsSwiping());
    eng::Input().PointerMove(150, 100);
    Frame();
    eng::Input().PointerUp(150, 100);
    Frame();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(input.IsPointerOverUIObject({100, 100}));  // no raycaster any more
}
