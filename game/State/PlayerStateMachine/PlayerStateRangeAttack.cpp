/*
 * Moves the hero toward its target on physics steps and starts an attack animation whenever the
 * cooldown runs out. Losing the target, or finding it dead or out of reach when an attack is due,
 * returns the hero to Idle to choose again.
 */
#include "State/PlayerStateMachine/PlayerStateRangeAttack.h"

#include "BattleField/EnemyView.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

#include <glm/geometric.hpp>

void PlayerStateRangeAttack::Inject(eng::DiContainer& container) { _config = container.Resolve<Config>(); }

void PlayerStateRangeAttack::Enter() {
    // Zero makes the first physics step try an attack at once.
    _attackCooldown = 0.0f;
    // The hero keeps walking while it shoots.
    if (MachineObject->PlayerView()) MachineObject->PlayerView()->EnableStop(false);
}

void PlayerStateRangeAttack::FixedUpdate() {
    PlayerController* hero = MachineObject;
    ::PlayerView* view = hero->PlayerView();
    if (!view || !_config) return;

    _attackCooldown -= eng::GameTime().fixedDeltaTime;
    EnemyView* target = hero->CurrentAttackedTarget();
    if (!target) {
        // The target's object is gone: choose again.
        hero->SwitchState(WarriorState::Idle);
        return;
    }
    glm::vec3 p = target->BodyTransform().position();

    if (_attackCooldown <= 0.0f) {
        glm::vec3 body = view->BodyPosition();
        // Height is left out: an offset of 3 in x and 4 in z gives 5, however high the target's
        // body is.
        float horizontal = glm::length(glm::vec2(p.x - body.x, p.z - body.z));
        if (horizontal > _config->PlayerRangeAttackDistance() || target->IsDead()) {
            hero->CurrentAttackedTarget(nullptr);
            hero->SwitchState(WarriorState::Idle);
            return;
        }
        // Set rather than added, so time overshot is dropped: a cooldown of 1 restarts at 1 even
        // from -0.01.
        _attackCooldown = hero->AttackCooldown();
        hero->StartAttackAnimation(false);
    }

    if (hero->UpdateMove(glm::vec3(p.x, 0.0f, p.z)) < _config->PlayerMeleeAttackDistance())
        hero->SwitchState(WarriorState::MeleeAttack);
}
