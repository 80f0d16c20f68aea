/*
 * Picks the hero's next state from the distance to the closest enemy. Enter halts the view and
 * arms a one-tick delay; Update then takes the enemy from BattleManager and tests its distance
 * against the Config limits, closest reach first. The target is stored before each switch toward
 * an enemy, because the states that walk or shoot read it back from the hero.
 */
#include "State/PlayerStateMachine/PlayerStateIdle.h"

#include "BattleField/EnemyView.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "Managers/BattleManager.h"
#include "engine/di/DiContainer.h"

void PlayerStateIdle::Inject(eng::DiContainer& container) {
    _battleFieldManager = container.Resolve<BattleManager>();
    _config = container.Resolve<Config>();
}

void PlayerStateIdle::Enter() {
    if (MachineObject->PlayerView()) MachineObject->PlayerView()->EnableStop(true);
    isFirstUpdate = true;
}

void PlayerStateIdle::Update() {
    // The choice comes on the second tick, so that a pause lifted this frame settles first.
    if (isFirstUpdate) {
        isFirstUpdate = false;
        return;
    }
    PlayerController* hero = MachineObject;
    if (!hero->PlayerView() || !_battleFieldManager || !_config) return;

    float distance = 0.0f;
    EnemyView* enemy = _battleFieldManager->GetClosestEnemy(hero->PlayerView()->BodyPosition(), distance);
    // An enemy with no health left counts as none; no second search is made for one farther away.
    if (enemy && enemy->CurrentHealth() <= 0.0f) enemy = nullptr;
    if (!enemy) {
        // At a stage point the hero waits for the next stage to start.
        if (!hero->PlayerOnLevelPoint()) hero->SwitchState(WarriorState::MoveToLevelEnd);
        return;
    }
    // Each limit is exclusive. With limits of 2, 6 and 10, a distance of 5 gives RangeAttack to a
    // hero that has one and MoveToEnemy to a hero that does not; exactly 10 gives MoveToLevelEnd.
    if (distance < _config->PlayerMeleeAttackDistance()) {
        hero->CurrentAttackedTarget(enemy);
        hero->SwitchState(WarriorState::MeleeAttack);
    } else if (distance < _config->PlayerRangeAttackDistance() && hero->IsHaveRangeAttack()) {
        hero->CurrentAttackedTarget(enemy);
        hero->SwitchState(WarriorState::RangeAttack);
    } else if (distance < _config->PlayerSeeEnemyDistance()) {
        hero->CurrentAttackedTarget(enemy);
        hero->SwitchState(WarriorState::MoveToEnemy);
    } else {
        hero->SwitchState(WarriorState::MoveToLevelEnd);
    }
}
