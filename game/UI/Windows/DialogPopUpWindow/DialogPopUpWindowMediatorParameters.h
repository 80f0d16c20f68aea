#pragma once

#include <functional>
#include <string>

// What the caller of the dialog window gives it.
struct DialogPopUpWindowMediatorParameters {
    std::function<void()> OkButtonAction;      // may be none
    std::function<void()> CancelButtonAction;  // may be none
    std::string Message;                       // empty for none
};
