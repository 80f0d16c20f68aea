#pragma once

#include "State/StateTyped.h"

namespace eng {
class DiContainer;
}
class BattleManager;
class Config;
class EnemyView;
class PlayerController;

// The enemy stands, at a random animation speed, until the hero comes within sight; it decides on its first tick.
class WarriorStateIdle : public StateTyped<EnemyView> {
public:
    explicit WarriorStateIdle(EnemyView* machineObject) : StateTyped(machineObject) {}

    void Inject(eng::DiContainer& container);

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    BattleManager* _battleFieldManager = nullptr;  // injected; not owned
    Config* _config = nullptr;                     // injected; not owned
};
