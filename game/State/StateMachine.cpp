/*
 * Passes ticks to the current state and does nothing while there is none.
 */
#include "State/StateMachine.h"

#include "State/State.h"

void StateMachine::Init(State* startState) {
    _currentState = startState;
    if (_currentState) _currentState->Enter();
}

void StateMachine::SwitchState(State* newState) {
    if (newState == _currentState) return;
    if (_currentState) _currentState->Exit();
    // Assigned before Enter, so a switch made inside Enter exits the new state, not the old one
    // again.
    _currentState = newState;
    if (_currentState) _currentState->Enter();
}

void StateMachine::Update() {
    if (_currentState) _currentState->Update();
}

void StateMachine::FixedUpdate() {
    if (_currentState) _currentState->FixedUpdate();
}
