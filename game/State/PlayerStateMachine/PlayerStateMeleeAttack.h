#pragma once

#include "State/StateTyped.h"

namespace eng {
class DiContainer;
}
class PlayerController;
class UiManager;

// The hero faces its target and hands the blows to the player through the battle window.
class PlayerStateMeleeAttack : public StateTyped<PlayerController> {
public:
    explicit PlayerStateMeleeAttack(PlayerController* machineObject) : StateTyped(machineObject) {}

    void Inject(eng::DiContainer& container);

    void Enter() override;
    void Exit() override;
    void Update() override {}

private:
    UiManager* _uiManager = nullptr;  // injected; not owned
};
