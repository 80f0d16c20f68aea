#pragma once

#include "BattleField/LevelPoints.h"
#include "engine/core/Component.h"

namespace eng {
class Transform;
}

// One stage of a location scene: its number, its points and the parents of its enemies and drop
// objects. Listed in SceneObjectsHolder::LocationLevelViews at the position of its number.
class LevelView : public eng::Component {
public:
    // The stage number; copied into the LocationIndex of the stage's enemies and drop objects.
    int LevelIndex = 0;
    ::LevelPoints LevelPoints;
    // Every direct child is one enemy and carries an EnemyView. Not owned.
    eng::Transform* EnemiesParent = nullptr;
    // The stage's barrels and chests. Not owned.
    eng::Transform* DropObjects = nullptr;
};
