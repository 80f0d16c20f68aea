#pragma once

// One state of a state machine: entered when it becomes current, left just before another
// state does, and ticked while current and its machine is not paused.
class State {
public:
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    // Once per frame tick.
    virtual void Update() = 0;
    // Once per physics step; most states have nothing to do there.
    virtual void FixedUpdate() {}

protected:
    State() = default;
};
