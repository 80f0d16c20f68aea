#pragma once

// The state ids shared by the hero's and every enemy's state machine. Enemies have no
// MoveToLevelEnd state.
enum class WarriorState : int {
    Idle = 0,
    MeleeAttack = 1,
    RangeAttack = 2,
    MoveToEnemy = 3,
    Dead = 4,
    Stop = 5,
    MoveToLevelEnd = 6
};

// The member's name, as the state-machine log lines show it.
const char* ToString(WarriorState value);
