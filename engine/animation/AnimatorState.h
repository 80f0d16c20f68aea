#pragma once

#include <string>
#include <vector>

namespace eng {

// A named event placed in a clip; delivered when playback crosses its time.
struct AnimationClipEvent {
    float time = 0.0f;  // seconds of clip time from the clip's start
    std::string name;
};

// One state of an animator controller: the clip it plays and what follows its end.
struct AnimatorState {
    std::string name;
    float length = 1.0f;  // clip length in seconds, > 0
    bool loop = false;
    float speed = 1.0f;  // multiplies playback time of this state only, > 0
    // Sorted by time; equal times keep their authored order.
    // Looping clips: times in [0, length); others: [0, length].
    std::vector<AnimationClipEvent> events;
    // State entered when a non-looping clip reaches its end; -1 holds the last frame.
    int exitState = -1;
};

// A transition taken when its trigger is set while the controller is in `from`.
struct AnimatorTransition {
    std::string trigger;
    int from = -1;  // -1: from any state
    int to = -1;
    // Only for transitions from any state: states they do not leave (a death pose, for one).
    std::vector<int> except;
};

}  // namespace eng
