#pragma once

#include "State/StateTyped.h"

namespace eng {
class DiContainer;
}
class BattleManager;
class Config;
class EnemyView;
class PlayerController;

// The enemy strikes the hero in melee every AttackCooldown seconds, its bar shown. The cooldown carries over from one stay to the next, and no distance is tested while it runs.
class WarriorStateMeleeAttack : public StateTyped<EnemyView> {
public:
    explicit WarriorStateMeleeAttack(EnemyView* machineObject) : StateTyped(machineObject) {}

    void Inject(eng::DiContainer& container);
    // Seconds until the next blow may start.
    float AttackCooldownLeft() const { return _attackCooldown; }

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    BattleManager* _battleManager = nullptr;       // injected; not owned
    Config* _config = nullptr;                     // injected; not owned
    PlayerController* _playerController = nullptr; // injected; not owned
    float _attackCooldown = 0.0f;                  // seconds; kept between stays
};
