#pragma once

#include "UI/MVP/BaseHudWithModel.h"
#include "UI/Windows/DialogPopUpWindow/DialogPopUpWindowInputEnum.h"
#include "UI/Windows/DialogPopUpWindow/DialogPopUpWindowModel.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// The dialog window: a message with an Ok and a Cancel button.
class DialogPopUpWindowView : public BaseHudWithModel<DialogPopUpWindowModel, DialogPopUpWindowInputEnum> {
public:
    // The template's references; parts of the view's own object tree.
    struct Settings {
        eng::Button* okButton = nullptr;
        eng::Button* cancelButton = nullptr;
        eng::Text* messageText = nullptr;
    };

    DialogPopUpWindowView() = default;
    explicit DialogPopUpWindowView(Settings settings);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnModelChanged(DialogPopUpWindowModel& model) override;

private:
    // Not owned; may be none in a broken template.
    eng::Button* _okButton = nullptr;
    eng::Button* _cancelButton = nullptr;
    eng::Text* _messageText = nullptr;
};
