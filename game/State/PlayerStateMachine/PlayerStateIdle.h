#pragma once

#include "State/StateTyped.h"

namespace eng {
class DiContainer;
}
class BattleManager;
class Config;
class PlayerController;

// The hero stands and, from the second tick on, picks what to do about the closest living enemy.
class PlayerStateIdle : public StateTyped<PlayerController> {
public:
    explicit PlayerStateIdle(PlayerController* machineObject) : StateTyped(machineObject) {}

    void Inject(eng::DiContainer& container);

    void Enter() override;
    void Exit() override {}
    void Update() override;

private:
    BattleManager* _battleFieldManager = nullptr;  // injected; not owned
    Config* _config = nullptr;                     // injected; not owned
    bool isFirstUpdate = false;
};
