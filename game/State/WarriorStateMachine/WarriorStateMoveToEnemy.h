#pragma once

#include "State/StateTyped.h"

namespace eng {
class DiContainer;
}
class BattleManager;
class Config;
class EnemyView;
class PlayerController;

// The enemy walks toward the hero while it stays within sight and out of reach.
class WarriorStateMoveToEnemy : public StateTyped<EnemyView> {
public:
    explicit WarriorStateMoveToEnemy(EnemyView* machineObject) : StateTyped(machineObject) {}

    void Inject(eng::DiContainer& container);

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    BattleManager* _battleFieldManager = nullptr;  // injected; not owned
    Config* _config = nullptr;                     // injected; not owned
    PlayerController* _playerController = nullptr; // injected; not owned
};
