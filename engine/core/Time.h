#pragma once

namespace eng {

// Frame time. The engine advances it by a fixed step each frame (no wall clock).
struct Time {
    float deltaTime = 0.0f;          // seconds, scaled, of the current frame
    float unscaledDeltaTime = 0.0f;  // seconds, unscaled
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;    // seconds of scaled time per physics step
    float frameStep = 1.0f / 60.0f;  // seconds of unscaled time per frame
    double time = 0.0;               // scaled seconds since start, at the start of this frame
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    int frameCount = 0;
    int targetFrameRate = -1;        // recorded only
    bool inFixedStep = false;
};

// The running engine's time.
Time& GameTime();

}  // namespace eng
