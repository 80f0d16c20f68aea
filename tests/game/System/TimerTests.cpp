/*
 * Drives a Timer frame by frame and checks when its second tick is raised. Each round steps the
 * engine before Update(), which takes no time argument and depends on the engine's clock.
 */
#include "System/Timer.h"
#include "support/EngineFixture.h"

namespace {
struct Counter {
    int ticks = 0, seconds = 0;
    void Tick() { ++ticks; }
    void Second() { ++seconds; }
};
}  // namespace

TEST_F(EngineTest, SecondTickDropsTheExcessOverOneSecond) {
    struct Case {
        float frame;
        int frames;
        std::vector<int> secondAtFrame;  // 1-based frames that raise a second tick
    };
    const Case cases[] = {
        {0.4f, 6, {3, 6}},  // 0.4, 0.8, 1.2 -> 0: every third frame
        {2.5f, 2, {1, 2}},  // one tick per frame, accumulator back to 0
        {0.25f, 8, {4, 8}},
    };
    for (const Case& c : cases) {
        Timer timer;
        Counter counter;
        timer.OnTick.Add(&counter, &Counter::Tick);
        std::vector<int> at;
        int frame = 0;
        // Captures frame by reference to record the loop's current value, so frame has to be
        // declared outside the loop.
        timer.OnSecondTick.Add(&at, [&] { at.push_back(frame); });
        E().time().frameStep = c.frame;
        for (frame = 1; frame <= c.frames; ++frame) {
            E().Step();
            timer.Update();
        }
        EXPECT_EQ(at, c.secondAtFrame) << "frame time " << c.frame;
        EXPECT_EQ(counter.ticks, c.frames);
        // Exactly zero because every case ends on a second tick, which discards the remainder.
        EXPECT_EQ(timer.OneSecondTimer(), 0.0f);
    }
}

TEST_F(EngineTest, SixtyFramesOfOneSixtiethReachASecondOnlyAtFrameSixtyOne) {
    Timer timer;
    Counter counter;
    timer.OnSecondTick.Add(&counter, &Counter::Second);
    for (int i = 0; i < 60; ++i) {
        E().Step();
        timer.Update();
    }
    // Rounding leaves the sum of sixty float steps just under one second, so the tick needs one
    // more frame.
    EXPECT_EQ(counter.seconds, 0);
    E().Step();
    timer.Update();
    EXPECT_EQ(counter.seconds, 1);
}
