/*
 * Tests the distance on each tick, even during the cooldown, and shoots only when no change of
 * state is due. A hero who comes within melee reach between two shots is thus met with MeleeAttack
 * at once, unlike in the melee state, which waits its cooldown out.
 */
#include "State/WarriorStateMachine/WarriorStateRangeAttack.h"

#include "BattleField/EnemyView.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "Managers/BattleManager.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"

void WarriorStateRangeAttack::Inject(eng::DiContainer& container) {
    _battleFieldManager = container.TryResolve<BattleManager>();
    _config = container.TryResolve<Config>();
    _playerController = container.TryResolve<PlayerController>();
}

void WarriorStateRangeAttack::Enter() {
    // Time left from an earlier stay is dropped, so the first update that finds the hero in the
    // ranged band can shoot.
    _attackCooldown = 0.0f;
    MachineObject->EnableStop(true);
}

void WarriorStateRangeAttack::Exit() {}

void WarriorStateRangeAttack::Update() {
    _attackCooldown -= eng::GameTime().deltaTime;
    if (!_battleFieldManager || !_config || !_playerController) {
        MachineObject->SwitchState(WarriorState::Idle);
        return;
    }
    const float d = _battleFieldManager->GetDistanceToPlayer(MachineObject->BodyTransform().position());
    if (d > _config->PlayerRangeAttackDistance() || _playerController->IsDead()) {
        MachineObject->SwitchState(WarriorState::Idle);
    } else if (d <= _config->PlayerMeleeAttackDistance()) {
        MachineObject->SwitchState(WarriorState::MeleeAttack);
    } else if (_attackCooldown <= 0.0f) {
        // The overshoot is not carried over: with a cooldown of 2 seconds and -0.01 left, the
        // count restarts at 2, not at 1.99.
        _attackCooldown = MachineObject->AttackCooldown();
        // With no hero view the shot is aimed at the world origin.
        const glm::vec3 target =
            _playerController->PlayerView() ? _playerController->PlayerView()->BodyPosition() : glm::vec3(0.0f);
        const StatValue* damage = MachineObject->Stats().GetStat(StatsType::RangeDamage);
        MachineObject->StartAttackAnimation(target, damage ? damage->Value() : 0.0f, false);
    }
}
