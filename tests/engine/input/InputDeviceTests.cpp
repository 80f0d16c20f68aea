/*
 * Checks how pointer, key and touch events become input state that changes once per frame. Tests
 * feed events to the device, call Step to advance the engine by a frame, and then read the state
 * that frame shows. Events wait in a queue, and some stay there for a later frame.
 */
#include "engine/input/InputDevice.h"
#include "support/EngineFixture.h"

namespace {

class InputDeviceTest : public EngineTest {
protected:
    InputDeviceTest() { eng::InstallInput(E()); }
    // The device is reached through a global function, not through the fixture, so it is reset to
    // keep held buttons or queued events out of the next test.
    ~InputDeviceTest() override { eng::Input().Reset(); }
    eng::InputDevice& In() { return eng::Input(); }
};

// The spaces after "down" and "held" are part of the result, so expected strings must carry them,
// as in "down held ".
std::string Buttons(const eng::InputDevice& in) {
    return std::string(in.GetMouseButtonDown(0) ? "down " : "") + (in.GetMouseButton(0) ? "held " : "") +
           (in.GetMouseButtonUp(0) ? "up" : "");
}

}  // namespace

TEST_F(InputDeviceTest, ButtonAndKeyFlagsLastExactlyOneFrame) {
    In().PointerDown(10, 20);
    In().KeyDown("F1");
    In().KeyPress("S");
    E().Step();
    EXPECT_EQ(Buttons(In()), "down held ");
    EXPECT_EQ(In().mousePosition(), glm::vec2(10, 20));
    EXPECT_TRUE(In().GetKeyDown("F1") && In().GetKeyDown("S"));
    EXPECT_FALSE(In().GetKeyDown("A"));

    // Nothing was fed for this frame: the down flags drop, while the button and F1 stay held until
    // their release arrives.
    E().Step();
    EXPECT_EQ(Buttons(In()), "held ");
    EXPECT_FALSE(In().GetKeyDown("F1") || In().GetKeyDown("S"));
    EXPECT_TRUE(In().GetKey("F1"));
    EXPECT_FALSE(In().GetKey("S"));  // a press releases itself

    In().PointerUp(30, 40);
    In().KeyUp("F1");
    E().Step();
    EXPECT_EQ(Buttons(In()), "up");
    EXPECT_EQ(In().mousePosition(), glm::vec2(30, 40));
    EXPECT_FALSE(In().GetKey("F1"));

    E().Step();
    EXPECT_EQ(Buttons(In()), "");
}

TEST_F(InputDeviceTest, PointerEventsDriveTheFirstTouchThroughItsPhases) {
    // feed runs before the Step; the other fields are what the first touch must show after it.
    struct Frame {
        std::function<void()> feed;
        eng::TouchPhase phase;
        glm::vec2 position, delta;
    };
    const Frame frames[] = {
        {[&] { In().PointerDown(100, 100); }, eng::TouchPhase::Began, {100, 100}, {0, 0}},
        {[] {}, eng::TouchPhase::Stationary, {100, 100}, {0, 0}},
        {[&] {
             // Two moves in one frame merge into one delta, measured from the last frame's
             // position: (130, 90) - (100, 100) = (30, -10).
             In().PointerMove(110, 100);
             In().PointerMove(130, 90);
         },
         eng::TouchPhase::Moved,
         {130, 90},
         {30, -10}},
        {[&] { In().PointerMove(130, 90); }, eng::TouchPhase::Stationary, {130, 90}, {0, 0}},
        {[&] { In().PointerUp(140, 95); }, eng::TouchPhase::Ended, {140, 95}, {10, 5}},
    };
    int i = 0;
    for (const Frame& f : frames) {
        f.feed();
        E().Step();
        ASSERT_EQ(In().touchCount(), 1) << "frame " << i;
        const eng::Touch t = In().GetTouch(0);
        EXPECT_EQ(t.phase, f.phase) << "frame " << i << ": " << eng::ToString(t.phase);
        EXPECT_EQ(t.position, f.position) << "frame " << i;
        EXPECT_EQ(t.deltaPosition, f.delta) << "frame " << i;
        ++i;
    }
    // The ended touch was still counted during its last frame and is gone one frame later.
    E().Step();
    EXPECT_EQ(In().touchCount(), 0);
}

TEST_F(InputDeviceTest, APressAndReleaseFedTogetherTakeOneFrameEach) {
    In().PointerDown(10, 10);
    In().PointerMove(20, 10);
    In().PointerUp(20, 10);
    In().KeyPress("E");  // queued behind the pointer, so it waits with it
    // This frame stops at the press, so the position is still (10, 10). The next one takes the
    // move and the release together, which gives the ended touch its delta of (10, 0).
    E().Step();
    EXPECT_EQ(Buttons(In()), "down held ");
    EXPECT_EQ(In().GetTouch(0).phase, eng::TouchPhase::Began);
    EXPECT_EQ(In().mousePosition(), glm::vec2(10, 10));
    EXPECT_FALSE(In().GetKeyDown("E"));

    E().Step();
    EXPECT_EQ(Buttons(In()), "up");
    EXPECT_EQ(In().GetTouch(0).phase, eng::TouchPhase::Ended);
    EXPECT_EQ(In().GetTouch(0).deltaPosition, glm::vec2(10, 0));
    EXPECT_TRUE(In().GetKeyDown("E"));
    EXPECT_EQ(In().QueuedEventCount(), 0);
}

TEST_F(InputDeviceTest, TouchesKeepTheOrderTheyBeganIn) {
    // Finger ids are not indices: GetTouch takes the place in the order of beginning, so finger 3
    // is touch 0 and finger 7 is touch 1.
    In().TouchBegin(3, 1, 1);
    E().Step();
    In().TouchBegin(7, 2, 2);
    In().TouchMove(3, 5, 1);
    E().Step();
    ASSERT_EQ(In().touchCount(), 2);
    EXPECT_EQ(In().GetTouch(0).fingerId, 3);
    EXPECT_EQ(In().GetTouch(0).phase, eng::TouchPhase::Moved);
    EXPECT_EQ(In().GetTouch(1).phase, eng::TouchPhase::Began);

    In().TouchCancel(3, 5, 1);
    E().Step();
    EXPECT_EQ(In().GetTouch(0).phase, eng::TouchPhase::Canceled);
    // The cancelled touch held index 0 for one frame; once it is gone, finger 7 moves up from
    // index 1.
    E().Step();
    ASSERT_EQ(In().touchCount(), 1);
    EXPECT_EQ(In().GetTouch(0).fingerId, 7);
}

TEST_F(InputDeviceTest, MisusesAreLoggedAndIgnored) {
    In().TouchMove(4, 1, 1);
    In().PointerUp(1, 1);
    E().Step();
    EXPECT_EQ(In().touchCount(), 0);
    EXPECT_EQ(Buttons(In()), "");
    // An index out of range yields a touch at (0, 0) and logs the third message below, so this
    // call must come before the log is compared.
    const eng::Touch none = In().GetTouch(0);
    EXPECT_EQ(none.position, glm::vec2(0, 0));
    EXPECT_EQ(log.Texts(eng::LogLevel::Error),
              (std::vector<std::string>{"Touch 4 moved while it is not down; ignored.",
                                        "Pointer up at (1, 1) while the pointer is not down; ignored.",
                                        "Touch index 0 is out of range (0 touches)."}));
}
