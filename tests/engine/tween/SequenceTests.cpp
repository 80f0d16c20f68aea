/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline that a tween manager
 * advances. The fixture owns the manager, two floats for the tweens to drive and a log that
 * callbacks append to, so a test can compare both values and order. Steps default to 0.25 s, a
 * binary fraction, so the times in these tests add up without rounding. Looping, delays, killing,
 * liveness checks and refused calls each get their own timeline.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tweentest::Linear;

class SequenceTest : public testing::Test {
protected:
    void Step(float dt = 0.25f) { m.Update(dt, dt); }
    std::function<void()> Record(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    // Appended a (0 -> 1, 0.5 s), a callback at 0.25, appended b (-> 3, 0.5 s) joined by c (0.25 s),
    // then a callback at the end.
    eng::Sequence BuildTimeline() {
        // On the timeline a covers 0 to 0.5 s, b covers 0.5 to 1 s, and c starts with b but ends
        // at 0.75 s. InsertCallback takes a time on the timeline, while AppendCallback goes to its
        // current end, here 1 s. Both a and b drive the same float, so b's start depends on a
        // having finished.
        eng::Sequence s = m.NewSequence();
        s.Append(Linear(m, value, 1.0f, 0.5f).OnComplete(Record("a")))
            .InsertCallback(0.25f, Record("at 0.25"))
            .Append(Linear(m, value, 3.0f, 0.5f).OnComplete(Record("b")))
            .Join(Linear(m, other, 1.0f, 0.25f).OnComplete(Record("c")))
            .AppendCallback(Record("end"))
            .OnComplete(Record("sequence"));
        return s;
    }

    eng::TweenManager m;
    float value = 0.0f;
    float other = 0.0f;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, RunsItsTimelineInOrderAndLaterTweensReadTheirStartWhenTheyStart) {
    eng::Sequence s = BuildTimeline();
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_EQ(m.ActiveCount(), 1);  // the nested tweens belong to the sequence
    Step();
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.25"}));
    Step();
    EXPECT_EQ(value, 1.0f);
    Step();
    EXPECT_FLOAT_EQ(value, 2.0f);  // b started from a's end value, 1
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.25", "a", "c"}));
    Step();
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.25", "a", "c", "b", "end", "sequence"}));
    EXPECT_EQ(m.ActiveCount(), 0);
}

TEST_F(SequenceTest, OneLongStepKeepsTheTimelinesOrder) {
    BuildTimeline();
    // One step of 5 s passes the whole 1 s timeline. Callbacks must still come in time order, and
    // b must still start from a's end value.
    Step(5.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.25", "a", "c", "b", "end", "sequence"}));
}

TEST_F(SequenceTest, LastsAsLongAsItsLongestJoinedTween) {
    bool done = false;
    m.NewSequence().Append(Linear(m, value, 1.0f, 0.5f)).Join(Linear(m, other, 1.0f, 0.75f)).OnComplete([&] {
        done = true;
    });
    // The appended tween ends here, but the joined one needs another 0.25 s, so the sequence may
    // not complete yet.
    Step(0.5f);
    EXPECT_FALSE(done);
    Step(0.25f);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, RestartLoopsPutNestedTweensBackAtTheStartValuesOfTheFirstLoop) {
    // A gesture: rest, move, callback, rest; endless.
    value = 2.0f;
    m.NewSequence()
        .AppendInterval(0.25f)
        .Append(Linear(m, value, 4.0f, 0.5f))
        .AppendCallback(Record("moved"))
        .AppendInterval(0.25f)
        .SetLoops(-1);
    // The move runs from 0.25 to 0.75 s of each 1 s loop; at 1 s the next loop has begun.
    const float expected[] = {2.0f, 3.0f, 4.0f, /* loop 2 */ 2.0f, 2.0f, 3.0f, 4.0f, /* loop 3 */ 2.0f, 2.0f};
    // The nine steps reach 2.25 s. The callback is due at 0.75 s and 1.75 s, hence two log entries
    // below.
    for (float e : expected) {
        Step();
        EXPECT_FLOAT_EQ(value, e);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "moved"}));
}

TEST_F(SequenceTest, RestartRewindsSharedValuesToTheEarliestStart) {
    // A pulse on one value after a rest: up, then back down, played twice.
    value = 1.0f;
    int completions = 0;
    m.NewSequence()
        .AppendInterval(0.25f)
        .Append(Linear(m, value, 2.0f, 0.5f))
        .Append(Linear(m, value, 1.5f, 0.5f))
        .SetLoops(2)
        .OnComplete([&] { ++completions; });
    // One loop lasts 1.25 s, which is five steps. The second tween starts from 2, so the rewind
    // has to end on the first tween's start, 1. The last step completes the final loop, so the
    // value stays at 1.5 instead of rewinding.
    const float expected[] = {1.0f, 1.5f, 2.0f, 1.75f, /* restart at 1.25 s */ 1.0f, 1.0f, 1.5f, 2.0f, 1.75f, 1.5f};
    for (float e : expected) {
        Step();
        EXPECT_FLOAT_EQ(value, e);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, PrependIntervalAndTheSequencesDelayPostponeEverything) {
    eng::Sequence s = m.NewSequence();
    // The delay and the prepended interval add up: 0.25 + 0.25 s of waiting, then 0.25 s of
    // movement, so the value first changes in the third step.
    s.Append(Linear(m, value, 1.0f, 0.25f)).PrependInterval(0.25f).SetDelay(0.25f);
    Step();
    Step();
    EXPECT_EQ(value, 0.0f);
    Step();
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillStopsNestedTweensAndCallbacks) {
    int tag = 0;
    m.NewSequence()
        .Append(Linear(m, value, 1.0f, 0.5f).OnComplete(Record("a")))
        .AppendCallback(Record("callback"))
        .SetId(&tag)
        .OnComplete(Record("sequence"));
    Step();
    // The count is 1 because the nested tween is not counted apart from its sequence. Killing does
    // not raise any completion callback, so the log stays empty.
    EXPECT_EQ(m.Kill(&tag), 1);
    Step();
    Step();
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(m.ActiveCount(), 0);
}

TEST_F(SequenceTest, KillAllFromANestedCallbackStopsTheRestOfTheTimeline) {
    m.NewSequence()
        .AppendCallback([&] {
            // KillAll runs while the sequence is being updated. The second callback is due at the
            // same time, 0 s, and still must not run.
            log.push_back("first");
            m.KillAll();
        })
        .AppendCallback(Record("second"))
        .OnComplete(Record("sequence"));
    Step();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(SequenceTest, LivenessOfANestedTweenDropsItAndOfTheSequenceKillsAll) {
    bool childAlive = true;
    m.NewSequence()
        .Append(Linear(m, value, 1.0f, 0.5f).SetLivenessCheck([&] { return childAlive; }))
        .Join(Linear(m, other, 1.0f, 0.5f))
        .OnComplete(Record("first"));
    bool sequenceAlive = true;
    float third = 0.0f;
    m.NewSequence()
        .Append(Linear(m, third, 1.0f, 0.5f))
        .SetLivenessCheck([&] { return sequenceAlive; })
        .OnComplete(Record("second"));
    // After this step all three tweens are half way. Then both flags drop: value freezes at 0.5
    // while its joined partner goes on to 1 and lets the first sequence complete. The second
    // sequence ends at 0.5 without its callback.
    Step();
    childAlive = false;
    sequenceAlive = false;
    Step();
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_FLOAT_EQ(third, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(SequenceTest, RefusesChangesOnceStartedAndTweensThatCannotJoin) {
    eng::LogCapture capture;
    eng::Sequence s = m.NewSequence();
    s.Append(Linear(m, value, 1.0f, 0.5f));
    eng::Tween running = Linear(m, other, 1.0f, 0.5f);
    // This step starts both the sequence and the free tween, which is what makes the two calls
    // below invalid.
    Step();
    s.AppendCallback(Record("late"));
    m.NewSequence().Append(running);
    EXPECT_EQ(capture.Texts(eng::LogLevel::Error),
              (std::vector<std::string>{"Sequence::AppendCallback ignored: the sequence has already started",
                                        "Sequence::Append ignored: the tween has already started"}));
    Step();
    EXPECT_EQ(other, 1.0f);  // the refused tween still runs on its own
    EXPECT_TRUE(log.empty());
}

}  // namespace
