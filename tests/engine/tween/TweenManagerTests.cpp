/*
 * Drives a tween manager frame by frame, without a game loop, and checks the values written, the
 * callbacks that ran and the number of tweens still live. Tweens hold references to floats in the
 * fixture or the test body, so a step writes straight into the variables under test. Callbacks
 * append to a shared log, whose order shows which tween ended first and which stayed silent. Much
 * of the code kills, creates or re-keys tweens from inside a callback, while the manager is in the
 * middle of a step.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using tweentest::Get;
using tweentest::Linear;
using tweentest::Set;

// GoogleTest builds a new fixture for each test, so no tween, value or log entry carries over from
// one to the next.
class TweenManagerTest : public testing::Test {
protected:
    // Feeds the same time to the scaled and the unscaled clock. A quarter second is exact in
    // binary, so four steps add up to exactly 1 and end values can be compared with EXPECT_EQ.
    void Step(float dt = 0.25f) { m.Update(dt, dt); }

    eng::TweenManager m;
    float value = 0.0f;
    std::vector<std::string> log;
};

TEST_F(TweenManagerTest, DefaultEaseIsOutQuadAndTheLastFrameAppliesTheEndBeforeCompleting) {
    // -1 lies outside the path from 0 to 1, so it can only mean that the callback has not run.
    float seenAtCompletion = -1.0f;
    m.To(Get(value), Set(value), 1.0f, 1.0f).OnComplete([&] { seenAtCompletion = value; });
    // Out-quad is 1 - (1 - t)^2: at t = 0.25 that is 1 - 0.5625 = 0.4375, where a linear ease
    // would give 0.25.
    const float expected[] = {0.4375f, 0.75f, 0.9375f};
    for (float e : expected) {
        Step();
        EXPECT_FLOAT_EQ(value, e);
        EXPECT_EQ(seenAtCompletion, -1.0f);
    }
    Step();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(seenAtCompletion, 1.0f);
    EXPECT_EQ(m.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, ScaledAndUnscaledTweensFollowTheirOwnClock) {
    float unscaledValue = 0.0f;
    Linear(m, value, 1.0f, 0.5f);
    Linear(m, unscaledValue, 1.0f, 0.5f).SetUpdate(true);
    m.Update(0.0f, 0.25f);  // time scale 0
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaledValue, 0.5f);
    // The unscaled tween adds this quarter to its earlier one and ends; the scaled one, still at
    // zero, covers its whole 0.5 s in a single update.
    m.Update(0.5f, 0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(unscaledValue, 1.0f);
}

TEST_F(TweenManagerTest, DelayedTweenReadsItsStartValueWhenTheDelayEnds) {
    value = 1.0f;
    Linear(m, value, 0.0f, 0.5f).SetDelay(0.5f);
    Step();
    EXPECT_EQ(value, 1.0f);
    value = 5.0f;  // changed by someone else during the delay
    Step();        // the delay ends: the tween starts from 5
    EXPECT_EQ(value, 5.0f);
    Step();
    // Halfway from 5 to 0. A start value read at creation would give 0.5 here.
    EXPECT_FLOAT_EQ(value, 2.5f);
    Step();
    EXPECT_EQ(value, 0.0f);
}

struct LoopCase {
    eng::LoopType type;
    std::vector<float> values;  // after each 0.25 s step of a 0 -> 1 tween of 0.5 s with two loops
};

// Adds the parameter to the manager fixture, so a loop case also runs against its own new manager.
class TweenLoops : public TweenManagerTest, public testing::WithParamInterface<LoopCase> {};

// A step that lands on the boundary between loops already shows the next loop: at 0.5 s Restart
// reads 0, not 1, while Yoyo turns round at 1. The last boundary has no next loop, so Restart
// stays at 1 and Yoyo, after its way back, at 0.
TEST_P(TweenLoops, PlayEveryLoopThenCompleteOnce) {
    int completions = 0;
    Linear(m, value, 1.0f, 0.5f).SetLoops(2, GetParam().type).OnComplete([&] { ++completions; });
    for (float expected : GetParam().values) {
        EXPECT_EQ(completions, 0);
        Step();
        EXPECT_FLOAT_EQ(value, expected);
    }
    EXPECT_EQ(completions, 1);
    Step();
    EXPECT_EQ(completions, 1);
}

// The last argument names the cases after their loop type. GoogleTest needs such names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         testing::Values(LoopCase{eng::LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}},
                                         LoopCase{eng::LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}}),
                         [](const auto& c) { return std::string(eng::ToString(c.param.type)); });

TEST_F(TweenManagerTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    Linear(m, value, 1.0f, 0.5f).SetLoops(-1, eng::LoopType::Yoyo).OnComplete([&] { completed = true; });
    for (int i = 0; i < 4001; ++i) Step();  // 1000.25 s: an odd number of quarter loops after many yoyos
    EXPECT_FALSE(completed);
    // A loop takes two steps, so 4000 steps are 2000 loops, an even number that brings the yoyo
    // back to 0. The last step then takes it halfway up.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(m.ActiveCount(), 1);
}

TEST_F(TweenManagerTest, KillByTagOrTargetStopsWithoutCompletingUnlessAsked) {
    // Both ints hold 0 and are still told apart: a key is the address, not the value behind it.
    int tag = 0, target = 0;
    float tagged = 0.0f, targeted = 0.0f, other = 0.0f;
    Linear(m, tagged, 1.0f, 1.0f).SetId(&tag).OnComplete([&] { log.push_back("tagged"); });
    Linear(m, targeted, 1.0f, 1.0f).SetTarget(&target).OnComplete([&] { log.push_back("targeted"); });
    Linear(m, other, 1.0f, 1.0f).OnComplete([&] { log.push_back("other"); });
    Step();
    EXPECT_EQ(m.CountByTag(&tag), 1);
    EXPECT_EQ(m.Kill(&tag), 1);
    EXPECT_FALSE(m.IsTweening(&tag));
    EXPECT_EQ(m.Kill(&target, true), 1);
    EXPECT_EQ(targeted, 1.0f);
    EXPECT_EQ(m.Kill(nullptr), 0);  // untagged tweens are not a tag of their own
    for (int i = 0; i < 3; ++i) Step();
    // Frozen where the plain kill caught it, after one step of four. The completing kill ran its
    // callback at once, which puts "targeted" ahead of "other" in the log.
    EXPECT_FLOAT_EQ(tagged, 0.25f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"targeted", "other"}));
}

TEST_F(TweenManagerTest, KillByKeyCompletesInCreationOrderWhateverOrderTheKeysWereSet) {
    int key = 0, other = 0;
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    // The returned closures hold this and the pointer to the literal by value, so they do not
    // depend on the helper itself.
    auto note = [&](const char* name) { return [this, name] { log.push_back(name); }; };
    eng::Tween ta = Linear(m, a, 1.0f, 1.0f).OnComplete(note("a"));
    eng::Tween tb = Linear(m, b, 1.0f, 1.0f).OnComplete(note("b"));
    eng::Tween tc = Linear(m, c, 1.0f, 1.0f).OnComplete(note("c"));
    Linear(m, d, 1.0f, 1.0f).SetId(&key).SetTarget(&key).OnComplete(note("d"));  // carries the key twice
    tc.SetTarget(&key);
    ta.SetId(&key);
    tb.SetId(&other).SetTarget(&key).SetId(&key).SetTarget(&other).SetId(&other);  // moved on and off
    eng::Sequence seq = m.NewSequence();
    float nested = 0.0f;
    seq.Append(Linear(m, nested, 1.0f, 1.0f).SetId(&key).OnComplete(note("nested")));  // the sequence's own
    // These are a, c and d. The last carries the key as id and as target but counts once, b has
    // ended up on the other key, and the nested tween is left to its sequence.
    EXPECT_EQ(m.CountByTag(&key), 3);
    EXPECT_EQ(m.Kill(&key, true), 3);
    // The keys were set in the order d, c, a; the completions follow creation instead.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(m.CountByTag(&other), 1);
    EXPECT_FALSE(m.IsTweening(&key));
    EXPECT_EQ(m.Kill(&key), 0);
}

TEST_F(TweenManagerTest, KillByKeyFollowsKeysChangedByItsOwnCallbacks) {
    int key = 0, other = 0;
    float v[5] = {};
    std::vector<eng::Tween> t;
    for (float& x : v) t.push_back(Linear(m, x, 1.0f, 1.0f).SetId(&key));
    // Takes the first and last tween off the key, so the kill starts with 1, 2 and 3 as its
    // candidates.
    t[0].SetId(&other);
    t[4].SetId(&other);
    t[1].OnKill([&] {
        log.push_back("1");
        t[0].SetId(&key);    // before the one being killed: spared
        t[2].SetId(&other);  // not reached yet, no longer carries the key: spared
        t[4].SetId(&key);    // made before the kill began, not reached yet: killed
        Linear(m, v[0], 1.0f, 1.0f).SetId(&key).OnKill([&] { log.push_back("new"); });  // made during it: spared
    });
    t[3].OnKill([&] { log.push_back("3"); });
    t[4].OnKill([&] { log.push_back("4"); });
    EXPECT_EQ(m.Kill(&key), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_TRUE(t[0].IsActive());
    EXPECT_TRUE(t[2].IsActive());
    // Tween 0 and the one made in the callback carry the key now; tween 2 is the one left on the
    // other.
    EXPECT_EQ(m.CountByTag(&key), 2);
    EXPECT_EQ(m.CountByTag(&other), 1);
}

TEST_F(TweenManagerTest, ManyKeysBeyondTheCapacityStayFoundAsTheyComeAndGo) {
    m.SetCapacity(8, 2);
    // The addresses of the elements are the keys, so this vector must not grow once tweens carry
    // them.
    std::vector<int> keys(300);
    std::vector<float> values(600);
    eng::LogCapture capture;  // the capacity warnings
    // Tweens i and i + 300 share a key, so every key starts out with two.
    for (size_t i = 0; i < values.size(); ++i) Linear(m, values[i], 1.0f, 1.0f).SetId(&keys[i % keys.size()]);
    for (size_t k = 0; k < keys.size(); k += 3) EXPECT_EQ(m.Kill(&keys[k]), 2) << k;
    Step();  // the killed ones are freed, their places reused below
    for (size_t i = 0; i < 100; ++i) Linear(m, values[i], 1.0f, 1.0f).SetTarget(&keys[i]);
    for (size_t k = 0; k < keys.size(); ++k) {
        // Key 0 lost both tweens and gained one as target: 1. Key 1 kept two and gained one: 3.
        // Key 150 was killed and got nothing new: 0.
        const int expected = (k % 3 == 0 ? 0 : 2) + (k < 100 ? 1 : 0);
        EXPECT_EQ(m.CountByTag(&keys[k]), expected) << k;
    }
}

TEST_F(TweenManagerTest, KillAllInsideACallbackStopsTweensOfTheSameFrame) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // This tween is first in creation order, so its completion runs before the other two have been
    // stepped in the frame.
    Linear(m, a, 1.0f, 0.25f).OnComplete([&] {
        log.push_back("a");
        m.KillAll();
    });
    Linear(m, b, 1.0f, 0.25f).OnComplete([&] { log.push_back("b"); });
    Linear(m, c, 1.0f, 0.5f).OnComplete([&] { log.push_back("c"); });
    Step();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);  // later in creation order: never stepped
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(m.ActiveCount(), 0);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(TweenManagerTest, KillAllFromAnOnUpdateSkipsThatTweensOwnCompletion) {
    // One step covers the full duration, so the end value is already written when OnUpdate kills
    // the tween. The completion due in that same step must then be dropped.
    Linear(m, value, 1.0f, 0.25f).OnUpdate([&] { m.KillAll(); }).OnComplete([&] { log.push_back("done"); });
    Step();
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenManagerTest, CompletingKillOfTheRunningTweenFinishesItOnce) {
    int tag = 0;
    // The kill arrives while the tween is being stepped, a quarter of the way. It jumps the value
    // to 1 and runs OnComplete, and the interrupted step must not run it again.
    Linear(m, value, 1.0f, 1.0f).SetId(&tag).OnUpdate([&] { m.Kill(&tag, true); }).OnComplete([&] {
        log.push_back("done");
    });
    Step();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_EQ(m.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, TweensCreatedInACallbackTakeTheirFirstStepAtTheNextUpdate) {
    float later = 0.0f;
    // The new tween counts as active at once but is not advanced by the step that created it. Its
    // first quarter second comes with the next update and takes it halfway.
    Linear(m, value, 1.0f, 0.25f).OnComplete([&] { Linear(m, later, 1.0f, 0.5f); });
    Step();
    EXPECT_EQ(later, 0.0f);
    EXPECT_EQ(m.ActiveCount(), 1);
    Step();
    EXPECT_FLOAT_EQ(later, 0.5f);
}

TEST_F(TweenManagerTest, ExceptionsAreLoggedAndTheFrameGoesOn) {
    eng::LogCapture capture;
    float thrower = 0.0f, next = 0.0f;
    // Both failing tweens come before the healthy one in creation order, so next reaching 1 shows
    // that the step went on past them.
    Linear(m, thrower, 1.0f, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
    m.To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1.0f);
    Linear(m, next, 1.0f, 0.25f);
    Step();
    EXPECT_EQ(next, 1.0f);
    EXPECT_EQ(capture.Texts(eng::LogLevel::Error),
              (std::vector<std::string>{"Exception in tween on-complete: boom",
                                        "Exception in tween getter or setter: gone"}));
    EXPECT_EQ(m.ActiveCount(), 0);  // the tween whose setter threw is gone
}

TEST_F(TweenManagerTest, FailedLivenessCheckKillsSilently) {
    bool alive = true;
    Linear(m, value, 1.0f, 1.0f).SetLivenessCheck([&] { return alive; }).OnComplete([&] { log.push_back("done"); });
    Step();
    alive = false;
    Step();
    // Only the first step was written: the second checks liveness before it touches the value.
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(m.ActiveCount(), 0);
    // Nothing is left for a completing KillAll to finish, so OnComplete cannot come late.
    EXPECT_EQ(m.KillAll(true), 0);
    EXPECT_TRUE(log.empty());
}

// Every way a tween can end without completing reports it once; completing never does, nor does
// a tween nested in a sequence.
TEST_F(TweenManagerTest, OnKillReportsEachEndWithoutCompletionOnce) {
    int tag = 0, finish = 0;
    bool alive = true;
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f, e = 0.0f, f = 0.0f;
    auto note = [&](const char* what) { return [this, what] { log.push_back(what); }; };
    Linear(m, a, 1.0f, 1.0f).SetId(&tag).OnKill(note("tag"));
    Linear(m, b, 1.0f, 1.0f).SetLivenessCheck([&] { return alive; }).OnKill(note("liveness"));
    m.To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1.0f)
        .OnKill(note("setter"));
    Linear(m, c, 1.0f, 0.25f).OnKill(note("completed"));
    eng::Tween handle = Linear(m, d, 1.0f, 1.0f).OnKill(note("handle"));
    Linear(m, e, 1.0f, 1.0f).SetId(&finish).OnKill(note("completing kill"));
    eng::Sequence seq = m.NewSequence();
    seq.Append(Linear(m, f, 1.0f, 1.0f).OnKill(note("nested"))).OnKill(note("sequence"));
    eng::LogCapture capture;
    Step();
    // The same step completes c, which must stay unreported.
    EXPECT_EQ(log, (std::vector<std::string>{"setter"}));
    log.clear();
    alive = false;
    m.Kill(&tag);
    m.Kill(&finish, true);
    handle.Kill();
    Step();
    m.KillAll();
    m.KillAll();
    Linear(m, a, 0.0f, 1.0f).OnKill(note("dropped"));
    m.DropAll();
    EXPECT_EQ(m.ActiveCount(), 0);
    EXPECT_EQ(e, 1.0f);
    // The order is that of the calls above: the key kill, the handle, the liveness check inside
    // the step, then KillAll for the sequence. The completing kill, the second KillAll, the nested
    // tween and DropAll add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"tag", "handle", "liveness", "sequence"}));
}

// Every way of ending gives the tween's storage back at once, also when the lock of a running
// step defers it: within capacity no warning comes, and a tween reusing it steps once a frame.
TEST_F(TweenManagerTest, EveryWayOfEndingFreesTheTweenForTheNextOnes) {
    int tag = 0;
    float other = 0.0f;
    // Each entry creates its tweens anew when called, since it is run several times, and brings
    // about an ending that takes effect by the end of the next step.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"completes", [&] { Linear(m, value, 1.0f, 0.25f); }},
        {"killed by key",
         [&] {
             Linear(m, value, 1.0f, 1.0f).SetId(&tag);
             m.Kill(&tag);
         }},
        {"completed by key",
         [&] {
             Linear(m, value, 1.0f, 1.0f).SetId(&tag);
             m.Kill(&tag, true);
         }},
        {"killed by another's completion",
         [&] {
             // The victim is created first, so it has already been stepped in the frame in which
             // the other's completion kills it.
             eng::Tween victim = Linear(m, value, 1.0f, 1.0f);
             Linear(m, other, 1.0f, 0.25f).OnComplete([victim]() mutable { victim.Kill(); });
         }},
        {"completing kill of itself while it steps",
         [&] { Linear(m, value, 1.0f, 1.0f).SetId(&tag).OnUpdate([&] { m.Kill(&tag, true); }); }},
        {"failed liveness check", [&] { Linear(m, value, 1.0f, 1.0f).SetLivenessCheck([] { return false; }); }},
        {"nested in a sequence that completes", [&] { m.NewSequence().Append(Linear(m, value, 1.0f, 0.25f)); }},
        {"nested in a sequence killed before its start",
         [&] { m.NewSequence().Append(Linear(m, value, 1.0f, 0.25f)).Kill(); }},
        {"KillAll from a callback",
         [&] {
             Linear(m, value, 1.0f, 1.0f);
             Linear(m, other, 1.0f, 0.25f).OnComplete([&] { m.KillAll(); });
         }},
    };
    eng::LogCapture capture;
    // Just enough for an entry at its peak: two tweens and one sequence.
    m.SetCapacity(2, 1);
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        // Repeating makes a leak show: one tween held back per round leaves two by the second
        // round, and the probe would be a third, past the capacity.
        for (int round = 0; round < 3; ++round) {
            end();
            Step();
            ASSERT_EQ(m.ActiveCount(), 0);
            float probe = 0.0f;
            Linear(m, probe, 1.0f, 1.0f);
            Step();
            // A second step in the same frame would give 0.5.
            EXPECT_FLOAT_EQ(probe, 0.25f);
            // The tween writes into probe, which goes out of scope here, so it must not outlive
            // the round.
            m.KillAll();
        }
    }
    EXPECT_TRUE(capture.Texts(eng::LogLevel::Warning).empty());
}

TEST_F(TweenManagerTest, DelayedCallsFireOnceOnTheirClock) {
    int tag = 0;
    m.DelayedCall(0.5f, [&] { log.push_back("scaled"); });
    m.DelayedCall(
        0.5f, [&] { log.push_back("unscaled"); }, true);
    m.DelayedCall(0.25f, [&] { log.push_back("killed"); }).SetId(&tag);
    m.Kill(&tag);
    // Only unscaled time moves: two such updates reach the 0.5 s of the unscaled call, while the
    // scaled one has not begun to count.
    m.Update(0.0f, 0.25f);
    EXPECT_TRUE(log.empty());
    m.Update(0.0f, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled"}));
    m.Update(0.5f, 0.0f);
    // Another half second shows that the call does not repeat.
    m.Update(0.5f, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(TweenManagerTest, StaleHandlesTouchNothing) {
    eng::Tween first = Linear(m, value, 1.0f, 0.25f);
    Step();
    EXPECT_FALSE(first.IsActive());
    float other = 0.0f;
    eng::Tween second = Linear(m, other, 1.0f, 0.5f);  // may reuse the first one's slot
    // Had either call got through to the second tween, it would loop on or be dead instead of
    // ending at 1 after two steps.
    first.SetLoops(-1).Kill();
    EXPECT_TRUE(second.IsActive());
    Step();
    Step();
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenManagerTest, CapacityIsRecordedAndOverflowWarnsOncePerKind) {
    eng::LogCapture capture;
    m.SetCapacity(2, 1);
    EXPECT_EQ(m.TweenCapacity(), 2);
    EXPECT_EQ(m.SequenceCapacity(), 1);
    float values[4] = {};
    // The third and fourth tween both go past the capacity of two, and two of the sequences below
    // past theirs of one, yet each kind warns once.
    for (float& v : values) Linear(m, v, 1.0f, 0.25f);
    m.NewSequence();
    m.NewSequence();
    m.NewSequence();
    EXPECT_EQ(capture.Texts(eng::LogLevel::Warning),
              (std::vector<std::string>{
                  "More than 2 tweens are live: raise the tween capacity with TweenManager::SetCapacity",
                  "More than 1 sequences are live: raise the sequence capacity with TweenManager::SetCapacity"}));
    Step();
    // Capacity is no hard limit: the tweens beyond it run to their end as well.
    for (float v : values) EXPECT_EQ(v, 1.0f);
}

TEST_F(TweenManagerTest, UpdateFromInsideACallbackIsRefused) {
    eng::LogCapture capture;
    // If the inner call were carried out, its full second would take the value to 1 instead of
    // 0.25.
    Linear(m, value, 1.0f, 1.0f).OnUpdate([&] { m.Update(1.0f, 1.0f); });
    Step();
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(capture.Texts(eng::LogLevel::Error),
              (std::vector<std::string>{"TweenManager::Update called from inside a tween callback: ignored"}));
}

TEST(Tweens, CurrentManagerIsTheOneSetElseTheProcessWideOne) {
    // Fetched before a manager is set, so this is the fallback that the last line compares with.
    eng::TweenManager& processWide = eng::Tweens();
    eng::TweenManager local;
    eng::SetCurrentTweenManager(&local);
    EXPECT_EQ(&eng::Tweens(), &local);
    // The stored pointer would outlive local, which dies at the end of the test, without this
    // reset.
    eng::SetCurrentTweenManager(nullptr);
    EXPECT_EQ(&eng::Tweens(), &processWide);
}

}  // namespace
