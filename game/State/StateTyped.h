#pragma once

#include "State/State.h"

// A state bound to the object that owns its machine (the hero's model or an enemy's view).
template <typename T>
class StateTyped : public State {
protected:
    explicit StateTyped(T* machineObject) : MachineObject(machineObject) {}

    // The machine's owner; not owned, outlives the state.
    T* const MachineObject;
};
