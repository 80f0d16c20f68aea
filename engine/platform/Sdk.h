#pragma once

#include "engine/core/Event.h"

namespace eng {

// Stand-in for the publisher's advertising and analytics SDK: it only becomes initialized, either
// at once or after a configured number of frames, and says so once.
class Sdk {
public:
    // A fresh instance, and one after Reset, initializes at the end of its first Tick.
    static constexpr int DEFAULT_FRAMES_UNTIL_INITIALIZED = 1;

    static Sdk& Instance();

    // Back to a fresh instance: not initialized, default frame count, no handlers. For tests.
    void Reset();

    // 0 (or less): initializes at once, inside this call. N: initializes in the N-th Tick from now.
    // Does nothing once initialized.
    void Configure(int framesUntilInitialized);
    // Called by the engine once per frame.
    void Tick();

    bool IsInitialized() const { return _initialized; }

    // Raised once, when the SDK becomes initialized, with IsInitialized already true. A handler
    // added after that never runs: test IsInitialized before attaching.
    Event<> OnInitialized;

private:
    void BecomeInitialized();

    bool _initialized = false;
    int _framesLeft = DEFAULT_FRAMES_UNTIL_INITIALIZED;
};

}  // namespace eng
