/*
 * Tests the state machine that is keyed by an enum and driven by a shared Timer. Each test builds
 * a machine over recording states, raises the timer's events by hand and compares the recorded
 * lines, whose part after @ is the machine's key at the moment of the call. Covered are entry,
 * switching, a missing id, detaching from the timer and pausing with an owner object. Init has to
 * come before the ticks, since it attaches the handlers.
 */
#include "State/WarriorStateMachine/EnumStateMachine.h"
#include "State/WarriorStateMachine/WarriorState.h"
#include "support/EngineFixture.h"
#include "support/RecordingState.h"

using Records = std::vector<std::string>;
using Machine = EnumStateMachine<WarriorState>;

namespace {
// A machine injected with a Timer and a map of recording states for the given ids.
struct RecordedMachine {
    Records& records;
    Timer& timer;
    Machine machine;
    Machine::StatesMap states;

    // The container is local and gone once construction ends; it serves just to hand the Timer to
    // the machine. The probes given to the states capture this, so the object must stay where it
    // was built: a copy or move would leave them reading the old address.
    RecordedMachine(Records& out, Timer& t, std::initializer_list<WarriorState> ids) : records(out), timer(t) {
        eng::DiContainer container;
        container.BindInstance(&timer);
        container.InjectInto(machine);
        for (WarriorState id : ids)
            states[id] = std::make_unique<RecordingState>(
                ToString(id), &records, [this] { return std::string(ToString(machine.CurrentState())); });
    }
    // The cast holds because the constructor fills the map with RecordingState objects alone. An
    // id that was not passed to the constructor makes at() throw.
    RecordingState& State(WarriorState id) { return static_cast<RecordingState&>(*states.at(id)); }
    // Update comes before FixedUpdate here, and the expected record orders rely on it.
    void Tick() {
        timer.OnTick.Raise();
        timer.OnFixedTick.Raise();
    }
};

// MoveToLevelEnd is left out, which lets the missing-id test ask for a state that has no entry.
constexpr std::initializer_list<WarriorState> kEnemyStates = {WarriorState::Idle,        WarriorState::MeleeAttack,
                                                              WarriorState::MoveToEnemy, WarriorState::RangeAttack,
                                                              WarriorState::Dead,        WarriorState::Stop};

// Pauses its machine's ticks while its object is inactive, as an enemy does.
struct PausingOwner : eng::Component {
    // Null until the test assigns it, so enabling the component before that point does nothing.
    Machine* machine = nullptr;
    void OnEnable() override {
        if (machine) machine->SetUpdatePause(false);
    }
    void OnDisable() override {
        if (machine) machine->SetUpdatePause(true);
    }
};
}  // namespace

class EnumStateMachineTest : public ::testing::Test {
protected:
    // The fixture's members outlive the RecordedMachine local to a test, which keeps references to
    // the records and the timer.
    Records records;
    Timer timer;
    eng::LogCapture log;
};

TEST_F(EnumStateMachineTest, InitEntersTheStartStateOnceAndAttachesOneHandlerPerTick) {
    RecordedMachine m(records, timer, kEnemyStates);
    m.machine.Init(WarriorState::Stop, m.states);
    EXPECT_EQ(timer.OnTick.Count(), 1);
    EXPECT_EQ(timer.OnFixedTick.Count(), 1);
    EXPECT_EQ(m.machine.CurrentState(), WarriorState::Stop);
    m.Tick();
    // During the start state's Enter the key still reads the value before Init.
    EXPECT_EQ(records, (Records{"Enter Stop @Idle", "Update Stop @Stop", "FixedUpdate Stop @Stop"}));
}

TEST_F(EnumStateMachineTest, SwitchSetsTheKeyFirstThenExitsAndEnters) {
    RecordedMachine m(records, timer, kEnemyStates);
    m.machine.Init(WarriorState::Idle, m.states);
    records.clear();

    m.machine.SwitchState(WarriorState::Idle);  // the current one: nothing
    EXPECT_TRUE(records.empty());
    m.machine.SwitchState(WarriorState::Dead);
    // Unlike the pointer-based machine, the key has already changed when the old state exits, so
    // Exit Idle reads Dead.
    EXPECT_EQ(records, (Records{"Exit Idle @Dead", "Enter Dead @Dead"}));

    // A state handing over from its own tick: the switch runs inside that Update.
    records.clear();
    // The nested switch completes before SwitchState returns, so "after request" lands behind Exit
    // and Enter. The same tick's FixedUpdate then already reaches Stop rather than Dead.
    m.State(WarriorState::Dead).onUpdate = [&] {
        m.machine.SwitchState(WarriorState::Stop);
        records.push_back("after request");
    };
    m.Tick();
    EXPECT_EQ(records, (Records{"Update Dead @Dead", "Exit Dead @Stop", "Enter Stop @Stop", "after request",
                                "FixedUpdate Stop @Stop"}));
}

TEST_F(EnumStateMachineTest, AnIdWithoutAStateLogsOnceAndLeavesTheCurrentStateRunning) {
    RecordedMachine m(records, timer, kEnemyStates);
    m.machine.Init(WarriorState::Idle, m.states);
    records.clear();
    m.machine.SwitchState(WarriorState::MoveToLevelEnd);
    EXPECT_EQ(log.Texts(eng::LogLevel::Error),
              (std::vector<std::string>{"State MoveToLevelEnd not assigned in states dictionary"}));
    EXPECT_EQ(m.machine.CurrentState(), WarriorState::Idle);
    timer.OnTick.Raise();
    EXPECT_EQ(records, (Records{"Update Idle @Idle"}));
}

TEST_F(EnumStateMachineTest, DisposeDetachesOnlyThisMachineAndSwitchesStillWork) {
    RecordedMachine first(records, timer, {WarriorState::Idle, WarriorState::Stop});
    Records otherRecords;
    // Both machines listen to the same timer, so one handler per event must remain after the first
    // is disposed. A Dispose that cleared the whole event would leave 0.
    RecordedMachine second(otherRecords, timer, {WarriorState::Idle});
    first.machine.Init(WarriorState::Idle, first.states);
    second.machine.Init(WarriorState::Idle, second.states);
    records.clear();
    otherRecords.clear();

    first.machine.Dispose();
    first.machine.Dispose();  // a second call does nothing more
    EXPECT_EQ(timer.OnTick.Count(), 1);
    EXPECT_EQ(timer.OnFixedTick.Count(), 1);
    first.machine.SwitchState(WarriorState::Stop);
    first.Tick();
    EXPECT_EQ(records, (Records{"Exit Idle @Stop", "Enter Stop @Stop"}));  // no tick reached it
    EXPECT_EQ(otherRecords, (Records{"Update Idle @Idle", "FixedUpdate Idle @Idle"}));
}

class EnumStateMachineOwnerTest : public EngineTest {};

TEST_F(EnumStateMachineOwnerTest, TicksSkipWhileTheOwnerIsInactiveYetSwitchesStillLeaveAndEnter) {
    // Declared before the machine so that it is destroyed after it.
    Timer timer;
    RecordedMachine m(events, timer, kEnemyStates);
    auto* enemy = E().CreateObject("enemy");
    auto* owner = enemy->AddComponent<PausingOwner>();
    m.machine.Init(WarriorState::Idle, m.states);
    owner->machine = &m.machine;
    events.clear();

    enemy->SetActive(false);
    // This tick must leave no record, and neither must the one after the switch: the pause holds
    // back updates while Exit and Enter still run.
    m.Tick();
    m.machine.SwitchState(WarriorState::MoveToEnemy);
    m.Tick();
    EXPECT_EQ(events, (Records{"Exit Idle @MoveToEnemy", "Enter MoveToEnemy @MoveToEnemy"}));

    events.clear();
    enemy->SetActive(true);
    m.Tick();
    EXPECT_EQ(events, (Records{"Update MoveToEnemy @MoveToEnemy", "FixedUpdate MoveToEnemy @MoveToEnemy"}));
    owner->machine = nullptr;  // the machine goes before the engine tears the object down
}
