#pragma once

#include "State/State.h"
#include "State/StateMachine.h"
#include "System/Timer.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Lifecycle.h"

#include <map>
#include <memory>

// A state machine whose states are keyed by an enumeration (WarriorState for the hero and the
// enemies), ticked by Timer's OnTick and OnFixedTick from Init until Dispose, and pausable.
// The pause stops ticks only: switches still leave and enter states. T needs a ToString(T).
//
// Use: construct, have the container inject it (its Timer), fill the owner's map, Init once.
// Call Dispose before the machine is freed, or the Timer keeps a handler to it.
template <typename T>
class EnumStateMachine : public eng::IDisposable {
public:
    // Owned by the machine's owner; the states live in it.
    using StatesMap = std::map<T, std::unique_ptr<State>>;

    EnumStateMachine() = default;
    EnumStateMachine(const EnumStateMachine&) = delete;
    EnumStateMachine& operator=(const EnumStateMachine&) = delete;

    void Inject(eng::DiContainer& container) { _timer = container.Resolve<Timer>(); }

    // The key of the current state; T's 0 member before Init. During a switch it already reads
    // the new key (in the old state's Exit and the new state's Enter); during Init's Enter it
    // still reads the previous value.
    T CurrentState() const { return _currentState; }

    // Enters the start state and attaches to the Timer. statesToEnumMap is kept by reference
    // and must outlive the machine.
    void Init(T startStateId, StatesMap& statesToEnumMap);
    // Leaves the current state and enters the one of stateId; an id without a state logs an
    // error and changes nothing.
    void SwitchState(T stateId);
    void SetUpdatePause(bool isPaused) { _isPaused = isPaused; }
    // Detaches from the Timer. The current state is not left; a second call does nothing more.
    void Dispose() override;

private:
    void Update();
    void FixedUpdate();
    // None when the map has no state for id (or there is no map yet).
    State* Find(T id) const;

    T _currentState{};
    std::unique_ptr<StateMachine> _machine;
    StatesMap* _statesToEnumMap = nullptr;  // the owner's map, not a copy
    bool _isPaused = false;
    Timer* _timer = nullptr;  // injected; project scope, outlives the machine
};

template <typename T>
void EnumStateMachine<T>::Init(T startStateId, StatesMap& statesToEnumMap) {
    _machine = std::make_unique<StateMachine>();
    _statesToEnumMap = &statesToEnumMap;
    State* start = Find(startStateId);
    if (!start) {
        eng::LogError("State {0} not assigned in states dictionary", ToString(startStateId));
        return;
    }
    _machine->Init(start);
    _currentState = startStateId;
    _isPaused = false;
    if (!_timer) {
        eng::LogError("State machine has no Timer: its states will not be ticked");
        return;
    }
    _timer->OnTick.Add(this, &EnumStateMachine::Update);
    _timer->OnFixedTick.Add(this, &EnumStateMachine::FixedUpdate);
}

template <typename T>
void EnumStateMachine<T>::SwitchState(T stateId) {
    State* state = Find(stateId);
    if (!state || !_machine) {
        eng::LogError("State {0} not assigned in states dictionary", ToString(stateId));
        return;
    }
    _currentState = stateId;
    _machine->SwitchState(state);
}

template <typename T>
void EnumStateMachine<T>::Dispose() {
    if (!_timer) return;
    _timer->OnTick.Remove(this, &EnumStateMachine::Update);
    _timer->OnFixedTick.Remove(this, &EnumStateMachine::FixedUpdate);
}

template <typename T>
void EnumStateMachine<T>::Update() {
    if (_isPaused || !_machine) return;
    _machine->Update();
}

template <typename T>
void EnumStateMachine<T>::FixedUpdate() {
    if (_isPaused || !_machine) return;
    _machine->FixedUpdate();
}

template <typename T>
State* EnumStateMachine<T>::Find(T id) const {
    if (!_statesToEnumMap) return nullptr;
    auto it = _statesToEnumMap->find(id);
    return it == _statesToEnumMap->end() ? nullptr : it->second.get();
}
