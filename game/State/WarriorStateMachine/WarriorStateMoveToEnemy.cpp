/*
 * Steers the enemy at the hero's current position on each tick, then tests whether to stop chasing
 * or to attack. A lost or dead hero, or a missing dependency, leads back to idle.
 */
#include "State/WarriorStateMachine/WarriorStateMoveToEnemy.h"

#include "BattleField/EnemyView.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "Managers/BattleManager.h"
#include "engine/di/DiContainer.h"

void WarriorStateMoveToEnemy::Inject(eng::DiContainer& container) {
    _battleFieldManager = container.TryResolve<BattleManager>();
    _config = container.TryResolve<Config>();
    _playerController = container.TryResolve<PlayerController>();
}

void WarriorStateMoveToEnemy::Enter() {
    MachineObject->MoveAnimation();
    MachineObject->EnableStop(false);
}

void WarriorStateMoveToEnemy::Exit() {}

void WarriorStateMoveToEnemy::Update() {
    if (!_battleFieldManager || !_config || !_playerController) {
        MachineObject->SwitchState(WarriorState::Idle);
        return;
    }
    // Without a view there is no position to steer to, but the tests below still run.
    if (::PlayerView* hero = _playerController->PlayerView()) MachineObject->UpdateMoveState(hero->BodyPosition());

    const float d = _battleFieldManager->GetDistanceToPlayer(MachineObject->BodyTransform().position());
    // Ranged reach is tested before melee, the reverse of idle. A shooter that is within both
    // reaches therefore enters RangeAttack first, whose next update passes it on to MeleeAttack.
    if (d > _config->PlayerSeeEnemyDistance() || _playerController->IsDead())
        MachineObject->SwitchState(WarriorState::Idle);
    else if (MachineObject->IsHaveRangeAttack() && d <= _config->PlayerRangeAttackDistance())
        MachineObject->SwitchState(WarriorState::RangeAttack);
    else if (d <= _config->PlayerMeleeAttackDistance())
        MachineObject->SwitchState(WarriorState::MeleeAttack);
}
