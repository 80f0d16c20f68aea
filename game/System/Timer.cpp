/*
 * Adds the frame's time before raising OnTick, so handlers see the new sum; OnSecondTick follows,
 * at most once a frame.
 */
#include "System/Timer.h"

#include "engine/core/Time.h"

void Timer::Update() {
    _oneSecondTimer += eng::GameTime().deltaTime;
    OnTick.Raise();
    if (_oneSecondTimer >= 1.0f) {
        _oneSecondTimer = 0.0f;
        OnSecondTick.Raise();
    }
}
