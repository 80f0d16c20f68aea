#pragma once

#include "UI/Windows/MessageWindow/OkWindowView.h"
#include "UI/Windows/WinWindow/WinWindowInputEnum.h"
#include "UI/Windows/WinWindow/WinWindowModel.h"

// The win window: one Ok button.
class WinWindowView final : public OkWindowView<WinWindowModel, WinWindowInputEnum> {
public:
    using OkWindowView::OkWindowView;
};
