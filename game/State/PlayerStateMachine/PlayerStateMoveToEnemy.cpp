/*
 * Walks the hero toward its stored target on each tick and hands over to an attack state once the
 * distance returned by UpdateMove is short enough. The target has to be set on the hero before the
 * switch to this state.
 */
#include "State/PlayerStateMachine/PlayerStateMoveToEnemy.h"

#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

namespace {
constexpr int MOVE_ANIMATION_CHECK_TICK = 8;
}

void PlayerStateMoveToEnemy::Inject(eng::DiContainer& container) { _config = container.Resolve<Config>(); }

void PlayerStateMoveToEnemy::Enter() {
    MachineObject->StartMoveAnimation();
    if (MachineObject->PlayerView()) MachineObject->PlayerView()->EnableStop(false);
    // The first update sees 0 and the ninth sees 8, so the animation check gets one tick per
    // entry.
    _updateCounter = 0;
}

void PlayerStateMoveToEnemy::Update() {
    PlayerController* hero = MachineObject;
    ::PlayerView* view = hero->PlayerView();
    if (!view || !_config) return;

    // A move trigger can be swallowed by a clip that was ending; check once that we walk.
    if (_updateCounter == MOVE_ANIMATION_CHECK_TICK && view->Animator() &&
        view->Animator()->CurrentStateName() != "Move") {
        hero->StartMoveAnimation();
        eng::LogError("Invalid switch to move animation");
    }
    if (!hero->CurrentAttackedTarget()) {
        // The target's object is gone: choose again.
        hero->SwitchState(WarriorState::Idle);
        return;
    }
    float distance = hero->UpdateMove(hero->CurrentAttackEnemyMovePoint());
    // Ranged reach is tested before melee, so a hero with a ranged attack takes it even at melee
    // distance when both limits allow; RangeAttack then turns to melee by itself.
    if (distance < _config->PlayerRangeAttackDistance() && hero->IsHaveRangeAttack()) {
        hero->SwitchState(WarriorState::RangeAttack);
        return;
    }
    if (distance < _config->PlayerMeleeAttackDistance()) {
        hero->SwitchState(WarriorState::MeleeAttack);
        return;
    }
    ++_updateCounter;
}
