#pragma once

#include "UI/MVP/Observable.h"

// What the battle window shows: the time left on each control and whether the hero is free.
class BattleWindowModel : public Observable {
public:
    // Seconds before the left attack button takes a press; keeps running below zero.
    float LeftHandAttackCooldown = 0.0f;
    // Seconds before the right attack button takes a press; keeps running below zero.
    float RightHandAttackCooldown = 0.0f;
    // Seconds before the dodge slider is usable again; keeps running below zero.
    float DodgeCoolDown = 0.0f;
    // The hero was out of any action at the last tick.
    bool IsActionAvailable = false;
};
