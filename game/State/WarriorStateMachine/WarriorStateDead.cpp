/*
 * Carries out an enemy's death entirely on entry: the view is stopped, the death animation starts,
 * then the loot drops. Ticks and leaving do nothing.
 */
#include "State/WarriorStateMachine/WarriorStateDead.h"

#include "BattleField/EnemyView.h"
#include "Config/Config.h"
#include "Managers/BattleManager.h"
#include "engine/di/DiContainer.h"

void WarriorStateDead::Inject(eng::DiContainer& container) {
    _battleFieldManager = container.TryResolve<BattleManager>();
    _config = container.TryResolve<Config>();
}

void WarriorStateDead::Enter() {
    MachineObject->EnableStop(true);
    MachineObject->DieAnimation();
    MachineObject->DropLoot();
}

void WarriorStateDead::Exit() {}

void WarriorStateDead::Update() {}
