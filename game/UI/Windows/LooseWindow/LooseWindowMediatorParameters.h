#pragma once

#include <functional>

// What the caller of the defeat window gives it.
struct LooseWindowMediatorParameters {
    std::function<void()> OkButtonAction;  // may be none
};
