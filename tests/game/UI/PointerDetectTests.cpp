/*
 * Feeds simulated pointer input to a PointerDetect on a canvas image and records its begin, drag
 * and end callbacks as strings, so that one comparison checks their order and their coordinates.
 */
#include "UI/PointerDetect.h"

#include "support/UiFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

std::string Str(glm::vec2 v) { return fmt::format("({0},{1})", v.x, v.y); }

class PointerDetectTest : public UiTest {
protected:
    // All three handlers write to the same list, so the order across the different events is kept
    // too.
    PointerDetectTest() {
        eng::Canvas* canvas = MakeCanvas("Canvas");
        eng::Image* area = MakeImage("Area", canvas->transform(), {200.0f, 200.0f}, {300.0f, 300.0f});
        detect = area->gameObject()->AddComponent<PointerDetect>();
        detect->OnBeginDragEvent.Add(&events, [this](glm::vec2 p) { events.push_back("begin " + Str(p)); });
        detect->OnDragEvent.Add(&events, [this](glm::vec2 step, glm::vec2 total) {
            events.push_back("drag " + Str(step) + " " + Str(total));
        });
        detect->OnEndDragEvent.Add(
            &events, [this](glm::vec2 total, glm::vec2 p) { events.push_back("end " + Str(total) + " " + Str(p)); });
    }
    PointerDetect* detect = nullptr;
};

// Each drag callback reports the step since the previous one (not always zero) and the whole
// movement since the drag began, where the pointer had crossed the drag threshold.
TEST_F(PointerDetectTest, ReportsEachStepAndTheWholeMoveInScreenPixels) {
    // Stepping after each input gives every move its own frame, and so its own callback.
    eng::Input().PointerDown(200.0f, 200.0f);
    E().Step();
    eng::Input().PointerMove(220.0f, 200.0f);
    E().Step();
    eng::Input().PointerMove(250.0f, 210.0f);
    E().Step();
    eng::Input().PointerMove(260.0f, 200.0f);
    E().Step();
    eng::Input().PointerUp(260.0f, 200.0f);
    E().Step();

    // Totals count from (220,200), not from the press at (200,200): the last move to (260,200) is
    // a step of (10,-10) from (250,210) and a total of (40,0), not (60,0).
    EXPECT_THAT(events, ElementsAre("begin (220,200)", "drag (0,0) (0,0)", "drag (30,10) (30,10)",
                                    "drag (10,-10) (40,0)", "end (40,0) (260,200)"));
    EXPECT_EQ(detect->startPosition, glm::vec2(220.0f, 200.0f));
    EXPECT_EQ(detect->lastPosition, glm::vec2(260.0f, 200.0f));
}

}  // namespace
