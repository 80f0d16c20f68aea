#pragma once

#include "UI/Windows/DialogPopUpWindow/DialogPopUpWindowMediatorParameters.h"
#include "UI/Windows/DialogPopUpWindow/DialogPopUpWindowModel.h"
#include "UI/Windows/DialogPopUpWindow/DialogPopUpWindowView.h"
#include "UI/Windows/MessageWindow/MessageWindowMediator.h"

#include <any>
#include <functional>
#include <string>

// The dialog window's presenter: shows the caller's message; Ok and Cancel each run the caller's
// action for it, then close every open dialog window, the action's own openings of it included.
// Opened with its parameters: ShowAdditional<DialogPopUpWindowMediator>(layer, parameters).
class DialogPopUpWindowMediator final
    : public MessageWindowMediator<DialogPopUpWindowMediator, DialogPopUpWindowView> {
public:
    // Copies the actions and the message; the parameters object is not kept.
    explicit DialogPopUpWindowMediator(const DialogPopUpWindowMediatorParameters& parameters);

    void OnInputReceived(DialogPopUpWindowInputEnum input, std::any argument) override;

protected:
    void FillModel(DialogPopUpWindowModel& model) override;

private:
    std::function<void()> _okButtonAction;      // may be none
    std::function<void()> _cancelButtonAction;  // may be none
    std::string _message;
};
