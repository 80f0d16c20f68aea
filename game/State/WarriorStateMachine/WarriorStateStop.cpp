/*
 * Halts the enemy; Update starts no transition, so leaving is up to outside code.
 */
#include "State/WarriorStateMachine/WarriorStateStop.h"

#include "BattleField/EnemyView.h"

void WarriorStateStop::Enter() {
    MachineObject->StopAnimation();
    MachineObject->EnableStop(true);
}

void WarriorStateStop::Exit() {}

void WarriorStateStop::Update() {}
