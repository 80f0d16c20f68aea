/*
 * Picks the enemy's next state by its distance to the hero, measured again on each tick. Enter
 * varies the animator speed and Exit puts it back to 1, so the variation does not leak into the
 * next state. Update relies on the objects Inject looks up and does nothing while either is
 * missing.
 */
#include "State/WarriorStateMachine/WarriorStateIdle.h"

#include "BattleField/EnemyView.h"
#include "Config/Config.h"
#include "Managers/BattleManager.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Random.h"

void WarriorStateIdle::Inject(eng::DiContainer& container) {
    _battleFieldManager = container.TryResolve<BattleManager>();
    _config = container.TryResolve<Config>();
}

void WarriorStateIdle::Enter() {
    MachineObject->EnableStop(true);
    MachineObject->SetAnimatorSpeed(eng::Rng().Range(0.8f, 1.2f));
    MachineObject->IdleAnimation();
}

void WarriorStateIdle::Exit() { MachineObject->SetAnimatorSpeed(1.0f); }

void WarriorStateIdle::Update() {
    // Outside a battle there is no hero to see.
    if (!_battleFieldManager || !_config) return;
    // The nearest reach is tested first: melee wins when both reaches hold, and mere sight only
    // starts a walk.
    const float d = _battleFieldManager->GetDistanceToPlayer(MachineObject->BodyTransform().position());
    if (d <= _config->PlayerMeleeAttackDistance())
        MachineObject->SwitchState(WarriorState::MeleeAttack);
    else if (MachineObject->IsHaveRangeAttack() && d <= _config->PlayerRangeAttackDistance())
        MachineObject->SwitchState(WarriorState::RangeAttack);
    else if (d <= _config->PlayerSeeEnemyDistance())
        MachineObject->SwitchState(WarriorState::MoveToEnemy);
}
