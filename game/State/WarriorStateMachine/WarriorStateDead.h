#pragma once

#include "State/StateTyped.h"

namespace eng {
class DiContainer;
}
class BattleManager;
class Config;
class EnemyView;
class PlayerController;

// The enemy is dead: the agent stops, the death clip plays and the loot is rolled. Nothing leaves it.
class WarriorStateDead : public StateTyped<EnemyView> {
public:
    explicit WarriorStateDead(EnemyView* machineObject) : StateTyped(machineObject) {}

    void Inject(eng::DiContainer& container);

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    BattleManager* _battleFieldManager = nullptr;  // injected; never read
    Config* _config = nullptr;                     // injected; never read
};
