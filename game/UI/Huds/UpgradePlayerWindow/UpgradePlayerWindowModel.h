#pragma once

#include "UI/MVP/Observable.h"

#include <string>

// What the upgrade window shows: the bought bonuses, the next point's prices and the stage the
// play button starts.
class UpgradePlayerWindowModel : public Observable {
public:
    int LocationLevel = 0;  // never written
    float Health = 0.0f;    // the bought health bonus
    float Damage = 0.0f;    // the bought damage bonus
    int HealthCost = 0;     // coins for the next health point
    int DamageCost = 0;     // coins for the next damage point
    std::string PlayButtonText;
};
