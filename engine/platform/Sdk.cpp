#include "engine/platform/Sdk.h"

namespace eng {

Sdk& Sdk::Instance() {
    static Sdk instance;
    return instance;
}

void Sdk::Reset() {
    _initialized = false;
    _framesLeft = DEFAULT_FRAMES_UNTIL_INITIALIZED;
    OnInitialized.Clear();
}

void Sdk::Configure(int framesUntilInitialized) {
    if (_initialized) return;
    _framesLeft = framesUntilInitialized;
    if (_framesLeft <= 0) BecomeInitialized();
}

void Sdk::Tick() {
    if (_initialized) return;
    if (--_framesLeft <= 0) BecomeInitialized();
}

void Sdk::BecomeInitialized() {
    // Set first, so that a handler reading the flag or ticking again sees the final state.
    _initialized = true;
    _framesLeft = 0;
    OnInitialized.Raise();
}

}  // namespace eng
