#pragma once

#include <string>

namespace eng {

// A sprite is a named handle; the headless engine draws nothing, it only remembers which one is set.
struct Sprite {
    std::string name;
};

}  // namespace eng
