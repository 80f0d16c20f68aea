#pragma once

#include "State/StateTyped.h"

namespace eng {
class DiContainer;
}
class Config;
class PlayerController;

// The hero walks at its target and strikes by itself every AttackCooldown of physics time while
// the target stays within ranged reach; within melee reach it turns to melee.
class PlayerStateRangeAttack : public StateTyped<PlayerController> {
public:
    explicit PlayerStateRangeAttack(PlayerController* machineObject) : StateTyped(machineObject) {}

    void Inject(eng::DiContainer& container);

    void Enter() override;
    void Exit() override {}
    void Update() override {}
    void FixedUpdate() override;

private:
    Config* _config = nullptr;  // injected; not owned
    float _attackCooldown = 0.0f;  // seconds of physics time until the next attack
};
