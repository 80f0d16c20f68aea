/*
 * Turns a WarriorState into its text by a lookup in one constant table.
 */
#include "State/WarriorStateMachine/WarriorState.h"

#include "GameCore/Stats/EnumNames.h"

namespace {
// Holds a row for each of the seven enum members. A new member needs its own row and a count of 8
// for its name to be found.
constexpr EnumNameTable<WarriorState, 7> kWarriorStates{{{WarriorState::Idle, "Idle"},
                                                         {WarriorState::MeleeAttack, "MeleeAttack"},
                                                         {WarriorState::RangeAttack, "RangeAttack"},
                                                         {WarriorState::MoveToEnemy, "MoveToEnemy"},
                                                         {WarriorState::Dead, "Dead"},
                                                         {WarriorState::Stop, "Stop"},
                                                         {WarriorState::MoveToLevelEnd, "MoveToLevelEnd"}}};
}  // namespace

const char* ToString(WarriorState value) { return kWarriorStates.Name(value); }
