/*
 * Pins the call order of the pointer-based state machine by having recording states write into one
 * shared list, each entry tagged with the state that was current at that moment. A second test
 * drives a typed state through its owner pointer.
 */
#include "State/StateMachine.h"
#include "State/StateTyped.h"
#include "support/RecordingState.h"

#include <gtest/gtest.h>

using Records = std::vector<std::string>;

TEST(StateMachineTest, SwitchLeavesTheOldStateBeforeTheNewOneIsSetAndEntered) {
    Records records;
    StateMachine machine;
    auto current = [&] {
        auto* s = dynamic_cast<RecordingState*>(machine.CurrentState());
        return s ? s->name : std::string("none");
    };
    RecordingState idle("Idle", &records, current), dead("Dead", &records, current);

    machine.Update();  // no state yet: nothing to reach, nothing to fail
    machine.Init(&idle);
    machine.SwitchState(&idle);  // already current: neither Exit nor Enter
    machine.SwitchState(&dead);
    machine.Update();
    machine.FixedUpdate();

    // Exit still reads Idle and Enter already reads Dead, so the current state is replaced between
    // the two calls.
    EXPECT_EQ(records, (Records{"Enter Idle @Idle", "Exit Idle @Idle", "Enter Dead @Dead", "Update Dead @Dead",
                                "FixedUpdate Dead @Dead"}));
}

TEST(StateMachineTest, TypedStateSeesItsOwnerAndDefaultsToNoPhysicsWork) {
    struct Owner {
        int ticks = 0;
    };
    struct Counting : StateTyped<Owner> {
        explicit Counting(Owner* o) : StateTyped(o) {}
        void Enter() override {}
        void Exit() override {}
        void Update() override { ++MachineObject->ticks; }
    };
    Owner owner;
    Counting state(&owner);
    StateMachine machine;
    machine.Init(&state);
    machine.Update();
    // Counting has no FixedUpdate of its own, so the inherited one must leave ticks at 1.
    machine.FixedUpdate();
    EXPECT_EQ(owner.ticks, 1);
}
