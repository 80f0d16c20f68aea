#pragma once

class State;

// Holds the current state and performs switches. SwitchState is the one place where the old
// state is left, the new one set and entered, in that order.
class StateMachine {
public:
    // None until Init. Not owned.
    State* CurrentState() const { return _currentState; }

    // Makes startState current and enters it.
    void Init(State* startState);
    // Exit of the current state, then newState becomes current and is entered.
    // Switching to the current state does nothing.
    void SwitchState(State* newState);

    void Update();
    void FixedUpdate();

private:
    State* _currentState = nullptr;
};
