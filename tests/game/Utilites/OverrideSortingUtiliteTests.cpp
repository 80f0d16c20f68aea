/*
 * Checks that a control can be lifted above an overlay by giving it a canvas and raycaster of its
 * own, and lowered again by removing them. The fixture places a slot beneath a mask, and the tests
 * compare the hit order at the slot's position before and after each call. A recorder on the slot
 * shows whether it was switched on or off along the way.
 */
#include "Utilites/OverrideSortingUtilite.h"

#include "support/UiFixture.h"

namespace {

const glm::vec2 SLOT{300.0f, 400.0f};

// The tutorial's situation: a slot under a full-screen mask drawn after it.
class OverrideSortingTest : public UiTest {
protected:
    // The slot is created before the mask, which therefore covers it. Clearing events drops the
    // callbacks the recorder received during setup, so the tests see only what lifting and
    // lowering cause.
    OverrideSortingTest() {
        canvas = MakeCanvas("UI");
        slot = MakeImage("slot", canvas->transform(), SLOT)->gameObject();
        recorder = slot->AddComponent<Recorder>(&events, "slot");
        MakeImage("mask", canvas->transform(), {540, 960}, {1080, 1920});
        events.clear();
    }
    // Returns all the canvases on the slot, so that a duplicate shows up in the count.
    std::vector<eng::Canvas*> LiveCanvases() const { return slot->GetComponents<eng::Canvas>(); }

    eng::Canvas* canvas;
    eng::SceneObject* slot;
    Recorder* recorder;
};

}  // namespace

TEST_F(OverrideSortingTest, LiftingAnActiveControlPutsItAboveTheOverlayAndLoweringTakesItBack) {
    // The names come topmost first; this is the order that lowering has to restore.
    ASSERT_EQ(HitNames(SLOT), (std::vector<std::string>{"mask", "slot"}));

    OverrideSortingUtilite::AddOverrideSorting(&slot->transform(), 2);
    auto* lift = slot->GetComponent<eng::Canvas>();
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(lift->overrideSorting);
    EXPECT_EQ(lift->sortingOrder, 2);
    EXPECT_NE(slot->GetComponent<eng::GraphicRaycaster>(), nullptr);
    EXPECT_TRUE(events.empty());                                     // it stayed active throughout
    EXPECT_EQ(slot->transform().position(), glm::vec3(SLOT, 0.0f));  // a nested canvas keeps its place
    EXPECT_EQ(HitNames(SLOT), (std::vector<std::string>{"slot", "mask"}));

    OverrideSortingUtilite::RemoveOverrideSorting(&slot->transform());
    EXPECT_EQ(slot->GetComponent<eng::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(slot->GetComponent<eng::Canvas>(), nullptr);
    EXPECT_EQ(HitNames(SLOT), (std::vector<std::string>{"mask", "slot"}));  // at once, not at the frame's end
}

TEST_F(OverrideSortingTest, AnInactiveControlIsLiftedAndLeftInactive) {
    slot->SetActive(false);
    // Drops the Disable that the line above caused, leaving only the callbacks of the lift.
    events.clear();
    OverrideSortingUtilite::AddOverrideSorting(&slot->transform(), 3);
    EXPECT_FALSE(slot->activeSelf());
    // The control is enabled for the lift and then disabled again, so its components do receive
    // both callbacks even though it ends up inactive.
    EXPECT_EQ(events, (std::vector<std::string>{"slot Enable", "slot Disable"}));
    ASSERT_EQ(LiveCanvases().size(), 1u);
    EXPECT_EQ(LiveCanvases()[0]->sortingOrder, 3);
    EXPECT_NE(slot->GetComponent<eng::GraphicRaycaster>(), nullptr);
    // Lifted but inactive, the slot takes no hits; the new order shows once it is activated below.
    EXPECT_EQ(HitNames(SLOT), std::vector<std::string>{"mask"});

    slot->SetActive(true);
    EXPECT_EQ(HitNames(SLOT), (std::vector<std::string>{"slot", "mask"}));

    slot->SetActive(false);
    OverrideSortingUtilite::RemoveOverrideSorting(&slot->transform());
    EXPECT_TRUE(LiveCanvases().empty());
    EXPECT_EQ(slot->GetComponent<eng::GraphicRaycaster>(), nullptr);
}

TEST_F(OverrideSortingTest, LiftingALiftedControlAgainOnlyChangesItsOrder) {
    OverrideSortingUtilite::AddOverrideSorting(&slot->transform(), 2);
    OverrideSortingUtilite::AddOverrideSorting(&slot->transform(), 3);
    ASSERT_EQ(LiveCanvases().size(), 1u);
    EXPECT_EQ(LiveCanvases()[0]->sortingOrder, 3);
    EXPECT_EQ(slot->GetComponents<eng::GraphicRaycaster>().size(), 1u);
    // The hit itself must carry the new order, not just the canvas field.
    EXPECT_EQ(eng::EventSystem::Current().RaycastAll(SLOT).front().sortingOrder, 3);

    // Lowered and lifted again within one frame: a fresh canvas, still one.
    OverrideSortingUtilite::RemoveOverrideSorting(&slot->transform());
    OverrideSortingUtilite::AddOverrideSorting(&slot->transform(), 2);
    ASSERT_EQ(LiveCanvases().size(), 1u);
    EXPECT_EQ(HitNames(SLOT), (std::vector<std::string>{"slot", "mask"}));
    // Lets the frame finish, so that anything left over from the removal would show in the second
    // check.
    E().Step();
    EXPECT_EQ(HitNames(SLOT), (std::vector<std::string>{"slot", "mask"}));
}

TEST_F(OverrideSortingTest, LoweringANeverLiftedControlChangesNothing) {
    OverrideSortingUtilite::RemoveOverrideSorting(&slot->transform());
    EXPECT_EQ(slot->components().size(), 3u);  // rectangle, image, recorder
    EXPECT_TRUE(slot->activeSelf());

    // A null control is reported in the log and otherwise ignored; the message for lifting
    // includes the requested order.
    OverrideSortingUtilite::AddOverrideSorting(nullptr, 2);
    OverrideSortingUtilite::RemoveOverrideSorting(nullptr);
    EXPECT_EQ(log.Texts(eng::LogLevel::Error),
              (std::vector<std::string>{"AddOverrideSorting: no control to lift to order 2.",
                                        "RemoveOverrideSorting: no control to lower."}));
}
