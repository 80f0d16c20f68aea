#pragma once

#include "UI/Windows/MessageWindow/OkWindowMediator.h"
#include "UI/Windows/LooseWindow/LooseWindowMediatorParameters.h"
#include "UI/Windows/LooseWindow/LooseWindowView.h"

// The defeat window's presenter: Ok runs the caller's action, then closes every defeat window.
// Opened with its parameters: ShowAdditional<LooseWindowMediator>(layer, parameters).
class LooseWindowMediator final
    : public OkWindowMediator<LooseWindowMediator, LooseWindowView, LooseWindowMediatorParameters> {
public:
    using OkWindowMediator::OkWindowMediator;
};
