#pragma once

// Why the battle is paused. Plain values, one flag each in BattleManager; the battle is paused
// while any of them is set.
enum class PauseType : int { InventoryOpen = 0, LevelEndReached = 1, ChestOpen = 2, Tutor = 3 };

// The member's name, for log lines.
const char* ToString(PauseType value);
