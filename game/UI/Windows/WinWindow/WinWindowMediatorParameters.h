#pragma once

#include <functional>

// What the caller of the win window gives it.
struct WinWindowMediatorParameters {
    std::function<void()> OkButtonAction;  // may be none
};
