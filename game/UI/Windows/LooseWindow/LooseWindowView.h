#pragma once

#include "UI/Windows/MessageWindow/OkWindowView.h"
#include "UI/Windows/LooseWindow/LooseWindowInputEnum.h"
#include "UI/Windows/LooseWindow/LooseWindowModel.h"

// The defeat window: one Ok button.
class LooseWindowView final : public OkWindowView<LooseWindowModel, LooseWindowInputEnum> {
public:
    using OkWindowView::OkWindowView;
};
