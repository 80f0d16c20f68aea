#pragma once

#include "engine/core/Event.h"

// The process-wide frame-tick hub: services, state machines and screens attach to its events
// instead of receiving engine callbacks. Driven by the persistent boot object.
class Timer {
public:
    // Once per frame: the game's main loop. Handlers run in the order they were attached.
    eng::Event<> OnTick;
    // Once per frame, after every component's every-frame callback.
    eng::Event<> OnPostTick;
    // Once per physics step.
    eng::Event<> OnFixedTick;
    // When the summed frame time reaches one second; the excess is dropped, not carried.
    eng::Event<> OnSecondTick;

    void Update();
    void LateUpdate() { OnPostTick.Raise(); }
    void FixedUpdate() { OnFixedTick.Raise(); }

    float OneSecondTimer() const { return _oneSecondTimer; }

private:
    float _oneSecondTimer = 0.0f;  // seconds since the last second tick
};
