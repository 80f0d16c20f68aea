/*
 * Checks how controller JSON becomes an asset: names turn into state indices, events are sorted,
 * and left-out values get defaults. A faulty entry costs one logged error and is dropped or
 * replaced by a default, while the rest of the controller still loads. Tests that check messages
 * create their LogCapture before loading, because the errors are logged during the load. The name
 * passed as second argument to FromJson appears in those messages.
 */
#include "engine/animation/AnimatorControllerAsset.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::ordered_json;

// Covers a controller without faults. The states leave out different optional keys, so the same
// document also shows the defaults.
TEST(AnimatorControllerAsset, ReadsStatesEventsAndTransitions) {
    eng::LogCapture log;
    auto asset = eng::AnimatorControllerAsset::FromJson(ordered_json::parse(R"({
        "states": [
            { "name": "Idle", "length": 1.5, "loop": true },
            { "name": "Attack", "length": 0.5, "speed": 2,
              "events": [ { "time": 0.45, "name": "End" }, { "time": 0.2, "name": "Hit" }, { "time": 0.2, "name": "Hit2" } ],
              "exitTo": "Idle" }
        ],
        "defaultState": "Attack",
        "transitions": [
            { "trigger": "AttackTrigger", "to": "Attack", "except": ["Attack"] },
            { "trigger": "AttackTrigger", "from": "Attack", "to": "Idle" }
        ] })"),
                                                        "Test");
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_EQ(asset->States().size(), 2u);
    const eng::AnimatorState& idle = asset->States()[0];
    EXPECT_TRUE(idle.loop);
    // Idle gives neither a speed nor an exit: the speed becomes 1 and the exit -1, which stands
    // for no exit state.
    EXPECT_FLOAT_EQ(idle.speed, 1.0f);
    EXPECT_EQ(idle.exitState, -1);
    const eng::AnimatorState& attack = asset->States()[1];
    // A state without a "loop" key plays once.
    EXPECT_FALSE(attack.loop);
    EXPECT_FLOAT_EQ(attack.speed, 2.0f);
    // "exitTo" is stored as an index into States(); "Idle" is the first entry, so 0.
    EXPECT_EQ(attack.exitState, 0);
    // The events are authored at 0.45, 0.2 and 0.2, so the sort has to be stable to keep "Hit"
    // ahead of "Hit2".
    std::vector<std::string> names;
    for (auto& e : attack.events) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Hit", "Hit2", "End"}));  // by time, ties as authored
    // The default is an index as well and need not be the first state: "Attack" is the second
    // entry.
    EXPECT_EQ(asset->DefaultState(), 1);

    // The state's own transition comes before the one from any state.
    EXPECT_EQ(asset->FindTransition(0, "AttackTrigger")->to, 1);
    // State 1 is Attack, which the any-state transition lists under "except"; its own transition
    // leads to Idle, index 0.
    EXPECT_EQ(asset->FindTransition(1, "AttackTrigger")->to, 0);
    EXPECT_TRUE(asset->HasTrigger("AttackTrigger"));
    EXPECT_FALSE(asset->HasTrigger("IdleTrigger"));
    // A trigger that no transition uses gives null, so callers have to check the result before
    // reading `to`.
    EXPECT_EQ(asset->FindTransition(0, "IdleTrigger"), nullptr);
}

// A transition without "from" applies in every state except those listed. Here the trigger works
// in Idle, index 0, and finds nothing in Die, index 1.
TEST(AnimatorControllerAsset, ExceptKeepsAnAnyStateTransitionOutOfTheListedStates) {
    auto asset = eng::AnimatorControllerAsset::FromJson(ordered_json::parse(R"({
        "defaultState": "Idle",
        "states": [ { "name": "Idle", "length": 1, "loop": true }, { "name": "Die", "length": 1 } ],
        "transitions": [ { "trigger": "IdleTrigger", "to": "Idle", "except": ["Die"] } ] })"));
    EXPECT_NE(asset->FindTransition(0, "IdleTrigger"), nullptr);
    EXPECT_EQ(asset->FindTransition(1, "IdleTrigger"), nullptr);
}

// One faulty controller with the single error it must log and what must be left of it. A new case
// should contain just one fault, because the test compares the whole list of errors with this one
// text.
struct BadCase {
    // Used as the trace label, so a failure names its case.
    const char* what;
    const char* json;
    // The complete message, including the controller name "T" that the test passes in.
    const char* error;
    std::vector<std::string> states;  // states kept
    // Is 1 only for the two "except" cases that lose their list but keep the transition; a
    // transition with a missing trigger or an unknown state is dropped whole.
    int transitions;                  // transitions kept
};

// Every case has a valid "A" (loop, 1 s) and "B" (1 s) unless the case is about states.
const BadCase BAD_CASES[] = {
    {"not an object", R"([1, 2])", "Animator controller T is not a JSON object", {}, 0},
    {"no states", R"({ "defaultState": "A" })", "Animator controller T has no states", {}, 0},
    {"state without name",
     R"({ "defaultState": "A", "states": [ { "length": 1 }, { "name": "A", "length": 1 } ] })",
     "Animator controller T: state 0 has no name",
     {"A"},
     0},
    {"duplicate state",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1 }, { "name": "A", "length": 2 } ] })",
     "Animator controller T: duplicate state A",
     {"A"},
     0},
    {"zero length",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1 }, { "name": "B", "length": 0 } ] })",
     "Animator controller T: state B needs a clip length above 0",
     {"A"},
     0},
    {"length not a number",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1 }, { "name": "B", "length": "1" } ] })",
     "Animator controller T: state B needs a clip length above 0",
     {"A"},
     0},
    {"bad speed",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1, "speed": -1 } ] })",
     "Animator controller T: state A has a bad speed, using 1",
     {"A"},
     0},
    {"event at the end of a loop",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1, "loop": true, "events": [ { "time": 1, "name": "E" } ] } ] })",
     "Animator controller T: event E of state A at 1 is outside its clip",
     {"A"},
     0},
    {"event after the end",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1, "events": [ { "time": 1.5, "name": "E" } ] } ] })",
     "Animator controller T: event E of state A at 1.5 is outside its clip",
     {"A"},
     0},
    {"event without a time",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1, "events": [ { "name": "E" } ] } ] })",
     "Animator controller T: state A has an event without a name or time",
     {"A"},
     0},
    {"exit to unknown state",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1, "exitTo": "Nowhere" } ] })",
     "Animator controller T: state A exits to unknown state Nowhere",
     {"A"},
     0},
    {"exit from a loop",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1, "loop": true, "exitTo": "A" } ] })",
     "Animator controller T: looping state A never reaches its end to exit",
     {"A"},
     0},
    {"transition without trigger",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1 } ], "transitions": [ { "to": "A" } ] })",
     "Animator controller T: transition 0 has no trigger",
     {"A"},
     0},
    {"transition to unknown state",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1 } ], "transitions": [ { "trigger": "X", "to": "C" } ] })",
     "Animator controller T: transition on X goes to unknown state C",
     {"A"},
     0},
    {"transition from unknown state",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1 } ],
          "transitions": [ { "trigger": "X", "from": "C", "to": "A" } ] })",
     "Animator controller T: transition on X comes from unknown state C",
     {"A"},
     0},
    {"except with a from state",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1 } ],
          "transitions": [ { "trigger": "X", "from": "A", "to": "A", "except": ["A"] } ] })",
     "Animator controller T: except of transition on X needs a list and no from state",
     {"A"},
     1},
    {"except of unknown state",
     R"({ "defaultState": "A", "states": [ { "name": "A", "length": 1 } ],
          "transitions": [ { "trigger": "X", "to": "A", "except": ["C"] } ] })",
     "Animator controller T: transition on X excepts unknown state C",
     {"A"},
     1},
};

// The asset is used without a null check even for the case whose JSON is an array: FromJson gives
// an empty controller there, not null.
TEST(AnimatorControllerAsset, BadEntriesAreLoggedAndDropped) {
    for (const BadCase& c : BAD_CASES) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the errors of one case out of the next comparison.
        eng::LogCapture log;
        auto asset = eng::AnimatorControllerAsset::FromJson(ordered_json::parse(c.json), "T");
        // Comparing with a one-element list also fails on a second, follow-up error. The case
        // without states, for instance, must not complain about its default state too.
        EXPECT_EQ(log.Texts(eng::LogLevel::Error), std::vector<std::string>{c.error});
        std::vector<std::string> kept;
        for (auto& s : asset->States()) kept.push_back(s.name);
        EXPECT_EQ(kept, c.states);
        EXPECT_EQ(static_cast<int>(asset->Transitions().size()), c.transitions);
        // These loops run over all cases, so they hold only while no case contains a valid event,
        // a speed other than 1, a valid exit or a valid except list. A case that needs one of
        // these has to be checked elsewhere or get its own field in BadCase.
        for (auto& s : asset->States()) EXPECT_TRUE(s.events.empty());
        // Matters for the "bad speed" case: the state stays and its -1 is replaced by 1.
        for (auto& s : asset->States()) EXPECT_FLOAT_EQ(s.speed, 1.0f);
        // Both an exit to an unknown state and an exit from a looping state end up as no exit,
        // with the state itself kept.
        for (auto& s : asset->States()) EXPECT_EQ(s.exitState, -1);
        for (auto& t : asset->Transitions()) EXPECT_TRUE(t.except.empty());
    }
}

// An absent default and an unknown one are reported with different messages, but both choose index
// 0. "B" is in the list to show that the first state is taken and not just the only one.
TEST(AnimatorControllerAsset, MissingOrUnknownDefaultStateFallsBackToTheFirst) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({ "states": [ { "name": "A", "length": 1 }, { "name": "B", "length": 1 } ] })",
         "Animator controller T has no default state, using A"},
        {R"({ "defaultState": "C", "states": [ { "name": "A", "length": 1 }, { "name": "B", "length": 1 } ] })",
         "Animator controller T: default state C is unknown, using A"},
    };
    for (auto& c : cases) {
        eng::LogCapture log;
        auto asset = eng::AnimatorControllerAsset::FromJson(ordered_json::parse(c.json), "T");
        EXPECT_EQ(log.Texts(eng::LogLevel::Error), std::vector<std::string>{c.error});
        EXPECT_EQ(asset->DefaultState(), 0);
    }
}

// A resource that cannot be loaded gives null, unlike faulty JSON, which still gives an asset. The
// message carries the requested path in place of a controller name.
TEST(AnimatorControllerAsset, LoadOfAMissingResourceLogsAndGivesNone) {
    eng::LogCapture log;
    EXPECT_EQ(eng::AnimatorControllerAsset::Load("Animators/DoesNotExist"), nullptr);
    EXPECT_EQ(log.Texts(eng::LogLevel::Error),
              std::vector<std::string>{"Animator controller Animators/DoesNotExist could not be loaded"});
}

}  // namespace
