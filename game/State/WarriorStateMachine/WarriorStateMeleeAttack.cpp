/*
 * Counts a cooldown down and, once it has run out, either starts one blow or hands control back to
 * idle. Enter and Exit leave the cooldown alone, so leaving and coming back does not earn an early
 * blow.
 */
#include "State/WarriorStateMachine/WarriorStateMeleeAttack.h"

#include "BattleField/EnemyView.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "Managers/BattleManager.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"

void WarriorStateMeleeAttack::Inject(eng::DiContainer& container) {
    _battleManager = container.TryResolve<BattleManager>();
    _config = container.TryResolve<Config>();
    _playerController = container.TryResolve<PlayerController>();
}

void WarriorStateMeleeAttack::Enter() {
    MachineObject->EnableStop(true);
    MachineObject->SetActiveHealthBar(true);
}

void WarriorStateMeleeAttack::Exit() { MachineObject->SetActiveHealthBar(false); }

void WarriorStateMeleeAttack::Update() {
    _attackCooldown -= eng::GameTime().deltaTime;
    // Nothing below runs during the cooldown, so a hero's death, too, is noticed only when it
    // ends.
    if (_attackCooldown > 0.0f) return;

    if (!_battleManager || !_config || !_playerController) {
        MachineObject->SwitchState(WarriorState::Idle);
        return;
    }
    const float d = _battleManager->GetDistanceToPlayer(MachineObject->BodyTransform().position());
    // Out of reach leads to idle, not straight to a chase; idle then chooses by distance.
    if (d > _config->PlayerMeleeAttackDistance() || _playerController->IsDead()) {
        MachineObject->SwitchState(WarriorState::Idle);
        return;
    }
    _attackCooldown = MachineObject->AttackCooldown();
    const glm::vec3 target = _playerController->PlayerView() ? _playerController->PlayerView()->BodyPosition() : glm::vec3(0.0f);
    // An enemy without this stat still plays the attack, with 0 damage. The last argument is true
    // here and false for the ranged attack.
    const StatValue* damage = MachineObject->Stats().GetStat(StatsType::MeleeDamage);
    MachineObject->StartAttackAnimation(target, damage ? damage->Value() : 0.0f, true);
}
