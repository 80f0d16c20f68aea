#pragma once

#include "State/StateTyped.h"

namespace eng {
class DiContainer;
}
class BattleManager;
class Config;
class PlayerController;

// The hero walks to the current stage's end point, turning aside for any enemy it sees.
class PlayerStateMoveToLevelEnd : public StateTyped<PlayerController> {
public:
    // Closer than this to the end point counts as arrived (world units).
    static constexpr float END_POINT_REACHED_DISTANCE = 1.0f;

    explicit PlayerStateMoveToLevelEnd(PlayerController* machineObject) : StateTyped(machineObject) {}

    void Inject(eng::DiContainer& container);

    void Enter() override;
    void Exit() override {}
    void Update() override;

private:
    BattleManager* _battleFieldManager = nullptr;  // injected; not owned
    Config* _config = nullptr;                     // injected; not owned
    int _updateCounter = 0;                        // ticks in the state, up to the walking-animation check
};
