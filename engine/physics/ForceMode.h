#pragma once

namespace eng {

// How AddForce and AddTorque read their vector.
enum class ForceMode {
    Force = 0,           // newtons (newton-metres), spread over the next physics step, mass counts
    Acceleration = 1,    // units/s² over the next physics step, mass ignored
    Impulse = 2,         // newton-seconds, at once, mass counts
    VelocityChange = 3,  // units/s, at once, mass ignored
};

const char* ToString(ForceMode mode);

}  // namespace eng
