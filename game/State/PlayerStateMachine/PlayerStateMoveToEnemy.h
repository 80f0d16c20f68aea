#pragma once

#include "State/StateTyped.h"

namespace eng {
class DiContainer;
}
class Config;
class PlayerController;

// The hero walks to its chosen target until it is within ranged or melee reach.
class PlayerStateMoveToEnemy : public StateTyped<PlayerController> {
public:
    explicit PlayerStateMoveToEnemy(PlayerController* machineObject) : StateTyped(machineObject) {}

    void Inject(eng::DiContainer& container);

    void Enter() override;
    void Exit() override {}
    void Update() override;

private:
    Config* _config = nullptr;  // injected; not owned
    int _updateCounter = 0;     // ticks in the state, up to the walking-animation check
};
