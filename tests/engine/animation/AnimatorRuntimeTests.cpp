#include "engine/animation/AnimatorRuntime.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Idle loops; Attack plays once and returns to Idle; Walk is reached only from Idle;
// Busy ignores the walk trigger; Die holds its last frame.
const char* CONTROLLER = R"({
    "defaultState": "Idle",
    "states": [
        { "name": "Idle", "length": 1, "loop": true,
          "events": [ { "time": 0.75, "name": "c" }, { "time": 0, "name": "a" }, { "time": 0.25, "name": "b" } ] },
        { "name": "Walk", "length": 0.5, "loop": true },
        { "name": "Busy", "length": 2, "loop": true },
        { "name": "Attack", "length": 0.5,
          "events": [ { "time": 0.25, "name": "hit" }, { "time": 0.5, "name": "end" } ], "exitTo": "Recover" },
        { "name": "Recover", "length": 0.5, "events": [ { "time": 0.125, "name": "recover" } ], "exitTo": "Idle" },
        { "name": "Fast", "length": 1, "speed": 2, "events": [ { "time": 0.5, "name": "half" } ] },
        { "name": "Die", "length": 1, "events": [ { "time": 1, "name": "dead" } ] }
    ],
    "transitions": [
        { "trigger": "WalkTrigger", "from": "Idle", "to": "Walk" },
        { "trigger": "IdleTrigger", "to": "Idle", "except": ["Die"] },
        { "trigger": "BusyTrigger", "to": "Busy", "except": ["Die"] },
        { "trigger": "AttackTrigger", "to": "Attack", "except": ["Die"] },
        { "trigger": "FastTrigger", "to": "Fast", "except": ["Die"] },
        { "trigger": "DieTrigger", "to": "Die", "except": ["Die"] }
    ] })";

class AnimatorRuntimeTest : public ::testing::Test {
protected:
    AnimatorRuntimeTest()
        : runtime(eng::AnimatorControllerAsset::FromJson(nlohmann::ordered_json::parse(CONTROLLER), "Test")) {}

    // One step; returns the events it delivered.
    Events Step(float dt) {
        Events out;
        runtime.Update(dt, [&](const std::string& name) { out.push_back(name); });
        return out;
    }
    // Enters a state through its trigger and leaves its entry events behind.
    void EnterBy(const std::string& trigger) {
        runtime.SetTrigger(trigger);
        Step(0.0f);
    }

    eng::AnimatorRuntime runtime;
};

TEST_F(AnimatorRuntimeTest, StartsInTheDefaultState) {
    EXPECT_EQ(runtime.CurrentStateName(), "Idle");
    EXPECT_TRUE(runtime.IsInState("Idle"));
    EXPECT_FALSE(runtime.IsInState("Walk"));
    EXPECT_FLOAT_EQ(runtime.NormalizedTime(), 0.0f);
}

TEST_F(AnimatorRuntimeTest, ATriggerIsTakenInTheNextUpdateAndConsumed) {
    runtime.SetTrigger("BusyTrigger");
    EXPECT_TRUE(runtime.IsInState("Idle"));  // nothing happens before the step
    EXPECT_TRUE(runtime.IsTriggerSet("BusyTrigger"));
    Step(0.5f);
    EXPECT_TRUE(runtime.IsInState("Busy"));
    EXPECT_FALSE(runtime.IsTriggerSet("BusyTrigger"));
    EXPECT_FLOAT_EQ(runtime.NormalizedTime(), 0.25f);  // the new clip plays the whole step
    Step(0.5f);
    EXPECT_FLOAT_EQ(runtime.NormalizedTime(), 0.5f);  // consumed: not taken again
}

TEST_F(AnimatorRuntimeTest, AnUntakenTriggerStaysSetUntilAStateTakesIt) {
    EnterBy("BusyTrigger");
    runtime.SetTrigger("WalkTrigger");  // only Idle walks
    Step(0.5f);
    EXPECT_TRUE(runtime.IsInState("Busy"));
    EXPECT_TRUE(runtime.IsTriggerSet("WalkTrigger"));
    // Back in Idle the waiting trigger acts within the same step.
    runtime.SetTrigger("IdleTrigger");
    Step(0.0f);
    EXPECT_TRUE(runtime.IsInState("Walk"));
    EXPECT_FALSE(runtime.IsTriggerSet("WalkTrigger"));
}

TEST_F(AnimatorRuntimeTest, AResetTriggerIsNotTaken) {
    EnterBy("BusyTrigger");
    runtime.SetTrigger("WalkTrigger");
    Step(0.5f);
    runtime.ResetTrigger("WalkTrigger");
    runtime.ResetTrigger("IdleTrigger");  // not set: nothing
    EnterBy("IdleTrigger");
    EXPECT_TRUE(runtime.IsInState("Idle"));
    EXPECT_FALSE(runtime.IsTriggerSet("WalkTrigger"));
}

TEST_F(AnimatorRuntimeTest, TriggersSetBeforeOneUpdateActInTheOrderTheyWereLastSet) {
    const struct {
        std::vector<std::string> triggers;
        const char* state;
    } cases[] = {
        {{"BusyTrigger", "DieTrigger"}, "Die"},
        {{"DieTrigger", "BusyTrigger"}, "Die"},  // Die is not left by Busy; the trigger waits
        {{"BusyTrigger", "IdleTrigger", "BusyTrigger"}, "Busy"},
        {{"BusyTrigger", "IdleTrigger"}, "Idle"},
    };
    for (auto& c : cases) {
        runtime.Reset();
        for (auto& t : c.triggers) runtime.SetTrigger(t);
        Step(0.0f);
        EXPECT_EQ(runtime.CurrentStateName(), c.state);
    }
}

TEST_F(AnimatorRuntimeTest, AnUnknownTriggerIsRefusedWithAWarning) {
    eng::LogCapture log;
    runtime.SetTrigger("JumpTrigger");
    EXPECT_FALSE(runtime.IsTriggerSet("JumpTrigger"));
    EXPECT_EQ(log.Texts(eng::LogLevel::Warning), Events{"Animator controller Test has no trigger JumpTrigger"});
}

TEST_F(AnimatorRuntimeTest, LoopingClipDeliversItsEventsInTimeOrderOnEveryLoop) {
    EXPECT_EQ(Step(0.0f), Events{"a"});   // the event at 0 on entry, even with no time passing
    EXPECT_EQ(Step(0.0f), Events{});      // and only once
    EXPECT_EQ(Step(0.25f), Events{"b"});  // an event right at the step's end
    EXPECT_EQ(Step(0.25f), Events{});     // is not delivered again
    EXPECT_EQ(Step(2.0f), (Events{"c", "a", "b", "c", "a", "b"}));  // 0.5 -> 2.5 crosses two loop starts
    EXPECT_EQ(Step(0.5f), (Events{"c", "a"}));                      // ends right at a loop start
    EXPECT_EQ(Step(0.25f), Events{"b"});
    EXPECT_FLOAT_EQ(runtime.NormalizedTime(), 3.25f);
}

TEST_F(AnimatorRuntimeTest, ClipCutShortFiresNoneOfItsLaterEvents) {
    EnterBy("AttackTrigger");
    EXPECT_EQ(Step(0.125f), Events{});
    runtime.SetTrigger("BusyTrigger");
    EXPECT_EQ(Step(1.0f), Events{});
    EXPECT_TRUE(runtime.IsInState("Busy"));

    // Re-entering the same state starts its clip again at 0.
    EnterBy("AttackTrigger");
    EXPECT_EQ(Step(0.375f), Events{"hit"});
    runtime.SetTrigger("AttackTrigger");
    EXPECT_EQ(Step(0.125f), Events{});
    EXPECT_TRUE(runtime.IsInState("Attack"));
    EXPECT_FLOAT_EQ(runtime.NormalizedTime(), 0.25f);
    EXPECT_EQ(Step(0.375f), (Events{"hit", "end"}));
}

TEST_F(AnimatorRuntimeTest, ClipEndFollowsItsExitTransitionWithTheRestOfTheStep) {
    EnterBy("AttackTrigger");
    // 0.875 s: Attack to its end (0.5), Recover to its end (0.5 more is only 0.375 left).
    EXPECT_EQ(Step(0.875f), (Events{"hit", "end", "recover"}));
    EXPECT_TRUE(runtime.IsInState("Recover"));
    EXPECT_FLOAT_EQ(runtime.NormalizedTime(), 0.75f);
    // Recover ends exactly at this step's end; Idle's event at 0 comes with it.
    EXPECT_EQ(Step(0.125f), Events{"a"});
    EXPECT_TRUE(runtime.IsInState("Idle"));
}

TEST_F(AnimatorRuntimeTest, ClipWithoutExitHoldsItsLastFrame) {
    EnterBy("DieTrigger");
    EXPECT_EQ(Step(0.5f), Events{});
    EXPECT_EQ(Step(0.5f), Events{"dead"});  // the event at the clip's very end
    EXPECT_EQ(Step(5.0f), Events{});
    EXPECT_TRUE(runtime.IsInState("Die"));
    EXPECT_FLOAT_EQ(runtime.NormalizedTime(), 1.0f);
}

TEST_F(AnimatorRuntimeTest, SpeedScalesTimeAndZeroFreezes) {
    const struct {
        float speed;
        float dt;
        float normalized;
        Events events;
    } cases[] = {
        {1.0f, 0.25f, 0.5f, {"half"}},  // the state's own speed doubles the runtime's
        {0.5f, 0.25f, 0.25f, {}},      {0.5f, 0.5f, 0.5f, {"half"}},
        {0.0f, 10.0f, 0.0f, {}},       {-1.0f, 1.0f, 0.0f, {}},  // below 0 counts as 0
    };
    for (auto& c : cases) {
        runtime.Reset();
        runtime.speed = 1.0f;
        EnterBy("FastTrigger");
        runtime.speed = c.speed;
        EXPECT_EQ(Step(c.dt), c.events);
        EXPECT_FLOAT_EQ(runtime.NormalizedTime(), c.normalized);
    }
}

TEST_F(AnimatorRuntimeTest, DisabledRuntimeKeepsStateTimeAndTriggers) {
    Step(0.5f);
    runtime.enabled = false;
    runtime.SetTrigger("BusyTrigger");
    EXPECT_EQ(Step(1.0f), Events{});
    EXPECT_TRUE(runtime.IsInState("Idle"));
    EXPECT_FLOAT_EQ(runtime.NormalizedTime(), 0.5f);
    runtime.enabled = true;
    Step(0.0f);
    EXPECT_TRUE(runtime.IsInState("Busy"));
}

TEST_F(AnimatorRuntimeTest, ATriggerKeepsItsNameAfterTheCallersStringChanges) {
    std::string name = "WalkTrigger";
    runtime.SetTrigger(name);
    name = "BusyTrigger";
    runtime.SetTrigger(name);
    name = "DieTrigger";
    EXPECT_TRUE(runtime.IsTriggerSet("WalkTrigger"));
    EXPECT_TRUE(runtime.IsTriggerSet("BusyTrigger"));
    EXPECT_FALSE(runtime.IsTriggerSet("DieTrigger"));
    Step(0.0f);  // Walk from Idle, then Busy from Walk
    EXPECT_TRUE(runtime.IsInState("Busy"));
}

TEST_F(AnimatorRuntimeTest, ResetAndRebindGoBackToTheDefaultStateWithNoTrigger) {
    EnterBy("BusyTrigger");
    runtime.SetTrigger("WalkTrigger");
    runtime.Reset();
    EXPECT_TRUE(runtime.IsInState("Idle"));
    EXPECT_FALSE(runtime.IsTriggerSet("WalkTrigger"));
    EXPECT_EQ(Step(0.0f), Events{"a"});  // the default clip starts again at 0

    auto other = eng::AnimatorControllerAsset::FromJson(nlohmann::ordered_json::parse(
        R"({ "defaultState": "Pose", "states": [ { "name": "Pose", "length": 1, "loop": true } ] })"));
    runtime.Rebind(other);
    EXPECT_EQ(runtime.CurrentStateName(), "Pose");
    runtime.Rebind(nullptr);
    EXPECT_EQ(runtime.CurrentStateName(), "");
    EXPECT_EQ(Step(1.0f), Events{});
}

TEST_F(AnimatorRuntimeTest, HandlersSettingTriggersActNextUpdateAndResetEndsTheStep) {
    EnterBy("AttackTrigger");
    Events out;
    runtime.Update(0.5f, [&](const std::string& name) {
        out.push_back(name);
        if (name == "hit") runtime.SetTrigger("BusyTrigger");
    });
    EXPECT_EQ(out, (Events{"hit", "end"}));  // the rest of this step still plays
    Step(0.0f);
    EXPECT_TRUE(runtime.IsInState("Busy"));

    EnterBy("AttackTrigger");
    out.clear();
    runtime.Update(1.0f, [&](const std::string& name) {
        out.push_back(name);
        runtime.Reset();
    });
    EXPECT_EQ(out, Events{"hit"});
    EXPECT_TRUE(runtime.IsInState("Idle"));
    EXPECT_FLOAT_EQ(runtime.NormalizedTime(), 0.0f);
}

TEST_F(AnimatorRuntimeTest, AThrowingHandlerIsLoggedAndLaterEventsStillArrive) {
    eng::LogCapture log;
    EnterBy("AttackTrigger");
    Events out;
    runtime.Update(0.5f, [&](const std::string& name) {
        out.push_back(name);
        if (name == "hit") throw std::runtime_error("boom");
    });
    EXPECT_EQ(out, (Events{"hit", "end"}));
    EXPECT_EQ(log.Texts(eng::LogLevel::Error), Events{"Exception in animation event: boom"});
}

}  // namespace
