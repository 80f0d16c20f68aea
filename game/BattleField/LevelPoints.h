#pragma once

namespace eng {
class Transform;
}

// A stage's two points, edited inside its LevelView. Both are scene objects of the stage, not
// owned; content keeps them apart (BattleManager measures progress between them).
class LevelPoints {
public:
    // Where the hero is placed when the stage starts.
    eng::Transform* SpawnPoint = nullptr;
    // Where the hero walks when no enemy is in sight; reaching it ends the stage.
    eng::Transform* EndPoint = nullptr;
};
