#pragma once

#include "State/StateTyped.h"

namespace eng {
class DiContainer;
}
class BattleManager;
class Config;
class EnemyView;
class PlayerController;

// The enemy stands still while the battle is paused.
class WarriorStateStop : public StateTyped<EnemyView> {
public:
    explicit WarriorStateStop(EnemyView* machineObject) : StateTyped(machineObject) {}


    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    BattleManager* _battleFieldManager = nullptr;  // never injected, never read
    Config* _config = nullptr;                     // never injected, never read
};
