#pragma once

class SaveGameModel;

// The values of the save record's tutorial step, and the one way the game moves it on.
namespace TutorialStep {

inline constexpr int Off = -2;      // tutorial off or finished
inline constexpr int Pending = -1;  // to start at the next game-scene start; only a stored record holds it
inline constexpr int TapBarrel = 0;
inline constexpr int OpenInventory = 1;
inline constexpr int EquipItem = 2;
inline constexpr int CloseInventory = 3;
inline constexpr int PlayStage = 4;
inline constexpr int MergeCells = 5;
inline constexpr int MergeIntoArm = 6;

// Sets the in-memory record's step and writes the diagnostic line "Tutorial step {0}"; the record
// is stored only by its regular writes and at the tutorial's end.
void Set(SaveGameModel& save, int step);

}  // namespace TutorialStep
