#pragma once

#include "UI/MVP/Observable.h"

// What the main HUD shows: the coin balance, the hero's way along the stage, the location and
// the stage counter.
class MainHudModel : public Observable {
public:
    int Coins = 0;
    float LocationProgress = 0.0f;  // 0..1
    int LocationIndex = 0;
    // Stages of the scene: its stage views but the first, which is never played.
    int TotalStage = 0;
    int Stage = 0;
};
