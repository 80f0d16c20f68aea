/*
 * Walks the hero to the stage's end point while watching for enemies. Each tick looks for the
 * closest living enemy first, and a switch toward it ends the tick before any step is made.
 * Otherwise UpdateMove advances the hero and its returned distance decides arrival, which stops
 * the hero and reports the end of the level.
 */
#include "State/PlayerStateMachine/PlayerStateMoveToLevelEnd.h"

#include "BattleField/EnemyView.h"
#include "BattleField/LevelPoints.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "Managers/BattleManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

namespace {
constexpr int MOVE_ANIMATION_CHECK_TICK = 8;
}

void PlayerStateMoveToLevelEnd::Inject(eng::DiContainer& container) {
    _battleFieldManager = container.Resolve<BattleManager>();
    _config = container.Resolve<Config>();
}

void PlayerStateMoveToLevelEnd::Enter() {
    MachineObject->StartMoveAnimation();
    if (MachineObject->PlayerView()) MachineObject->PlayerView()->EnableStop(false);
    _updateCounter = 0;
}

void PlayerStateMoveToLevelEnd::Update() {
    PlayerController* hero = MachineObject;
    ::PlayerView* view = hero->PlayerView();
    if (!view || !_config || !_battleFieldManager) return;

    if (_updateCounter == MOVE_ANIMATION_CHECK_TICK && view->Animator() &&
        view->Animator()->CurrentStateName() != "Move") {
        hero->StartMoveAnimation();
        eng::LogWarning("Invalid switch to move animation");
    }

    float distance = 0.0f;
    EnemyView* enemy = _battleFieldManager->GetClosestEnemy(view->BodyPosition(), distance);
    if (enemy && enemy->CurrentHealth() > 0.0f) {
        // Sight first: any enemy in sight draws the hero to it.
        if (distance < _config->PlayerSeeEnemyDistance()) {
            hero->CurrentAttackedTarget(enemy);
            hero->SwitchState(WarriorState::MoveToEnemy);
            return;
        }
        // Tested only for an enemy at or beyond sight distance, so it matters when ranged reach is
        // longer than sight: with sight 10 and reach 12, an enemy at 11 is shot at from here.
        if (distance < _config->PlayerRangeAttackDistance() && hero->IsHaveRangeAttack()) {
            hero->CurrentAttackedTarget(enemy);
            hero->SwitchState(WarriorState::RangeAttack);
            return;
        }
        if (distance < _config->PlayerMeleeAttackDistance()) {
            hero->CurrentAttackedTarget(enemy);
            hero->SwitchState(WarriorState::MeleeAttack);
            return;
        }
    }

    LevelPoints* points = hero->CurrentLevelLevelPoints();
    if (!points || !points->EndPoint) {
        eng::LogError("The current stage has no end point: the hero cannot walk to it");
        // The hero stops without LevelEndReachedHandler being called, so this path does not count
        // as an arrival.
        hero->SwitchState(WarriorState::Stop);
        return;
    }
    // The limit is exclusive: 0.9 units left is an arrival, exactly 1.0 means another tick of
    // walking.
    if (hero->UpdateMove(points->EndPoint->position()) < END_POINT_REACHED_DISTANCE) {
        hero->SwitchState(WarriorState::Stop);
        // Called after the switch, so the handler finds the hero already in Stop, and a state it
        // chooses is not overwritten here.
        hero->LevelEndReachedHandler();
        return;
    }
    ++_updateCounter;
}
