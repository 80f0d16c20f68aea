#pragma once

#include "State/StateTyped.h"

class PlayerController;

// The hero's death: final within the scene.
class PlayerStateDead : public StateTyped<PlayerController> {
public:
    explicit PlayerStateDead(PlayerController* machineObject) : StateTyped(machineObject) {}

    void Enter() override;
    void Exit() override {}
    void Update() override {}
};
