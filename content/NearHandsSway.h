#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PlayerView;

// The first-person hands' sway, on the parent of the hands' root: a roll that swings with each
// step while the hero walks and with each blow while it attacks, and settles back level at rest.
// The hero's view rolls the first-person camera against it.
class NearHandsSway : public eng::Component {
public:
    float stepLength = 1.6f;   // world units walked per full swing
    float walkRoll = 4.0f;     // degrees at the height of a step's swing
    float attackRoll = 12.0f;  // degrees at the height of a blow; left blows lean one way, right the other
    float settle = 8.0f;       // share of the way to the aimed roll per second

    // hero may be none: the hands then stay level.
    explicit NearHandsSway(PlayerView* hero) : _hero(hero) {}

    void OnUpdate() override;

private:
    eng::Ref<PlayerView> _hero;
    float _stepPhase = 0.0f;  // radians
    float _roll = 0.0f;       // degrees
};
