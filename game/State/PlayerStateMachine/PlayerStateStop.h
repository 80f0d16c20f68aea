#pragma once

#include "State/StateTyped.h"

class PlayerController;

// The start state, the state of every pause and of the stage's end: the hero stands.
class PlayerStateStop : public StateTyped<PlayerController> {
public:
    explicit PlayerStateStop(PlayerController* machineObject) : StateTyped(machineObject) {}

    void Enter() override;
    void Exit() override {}
    void Update() override {}
};
