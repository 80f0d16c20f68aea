#pragma once

#include "State/StateTyped.h"

namespace eng {
class DiContainer;
}
class BattleManager;
class Config;
class EnemyView;
class PlayerController;

// The enemy stands and shoots arrows at the hero every AttackCooldown seconds while the hero is within ranged reach but out of melee reach; the first arrow flies on the first tick.
class WarriorStateRangeAttack : public StateTyped<EnemyView> {
public:
    explicit WarriorStateRangeAttack(EnemyView* machineObject) : StateTyped(machineObject) {}

    void Inject(eng::DiContainer& container);
    float AttackCooldownLeft() const { return _attackCooldown; }

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    BattleManager* _battleFieldManager = nullptr;  // injected; not owned
    Config* _config = nullptr;                     // injected; not owned
    PlayerController* _playerController = nullptr; // injected; not owned
    float _attackCooldown = 0.0f;                  // seconds; reset on every entry
};
