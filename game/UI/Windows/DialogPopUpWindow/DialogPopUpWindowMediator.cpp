/*
 * Passes the caller's message to the model and routes each button to the caller's matching action.
 */
#include "UI/Windows/DialogPopUpWindow/DialogPopUpWindowMediator.h"

DialogPopUpWindowMediator::DialogPopUpWindowMediator(const DialogPopUpWindowMediatorParameters& parameters)
    : _okButtonAction(parameters.OkButtonAction),
      _cancelButtonAction(parameters.CancelButtonAction),
      _message(parameters.Message) {}

// Show calls this before the view receives the model, so the text is there for its first render.
void DialogPopUpWindowMediator::FillModel(DialogPopUpWindowModel& model) { model.DialogText = _message; }

void DialogPopUpWindowMediator::OnInputReceived(DialogPopUpWindowInputEnum input, std::any) {
    switch (input) {
        case DialogPopUpWindowInputEnum::Ok: RunActionAndClose(_okButtonAction); return;
        case DialogPopUpWindowInputEnum::Cancel: RunActionAndClose(_cancelButtonAction); return;
    }
}
