#pragma once

namespace eng {

// What a finger did in the current frame.
enum class TouchPhase {
    Began = 0,       // touched down this frame
    Moved = 1,       // moved this frame
    Stationary = 2,  // down, and did not move this frame
    Ended = 3,       // lifted this frame
    Canceled = 4,    // taken away by the system this frame
};

const char* ToString(TouchPhase phase);

}  // namespace eng
