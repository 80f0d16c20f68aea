#pragma once

#include "UI/MVP/Observable.h"

// What the run HUD shows: the hero's health in whole points, each within 1..10000.
class RunHudModel : public Observable {
public:
    int MaxHealth = 0;
    int CurrentHealth = 0;
};
