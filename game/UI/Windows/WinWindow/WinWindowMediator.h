#pragma once

#include "UI/Windows/MessageWindow/OkWindowMediator.h"
#include "UI/Windows/WinWindow/WinWindowMediatorParameters.h"
#include "UI/Windows/WinWindow/WinWindowView.h"

// The win window's presenter: Ok runs the caller's action, then closes every win window.
// Opened with its parameters: ShowAdditional<WinWindowMediator>(layer, parameters).
class WinWindowMediator final
    : public OkWindowMediator<WinWindowMediator, WinWindowView, WinWindowMediatorParameters> {
public:
    using OkWindowMediator::OkWindowMediator;
};
