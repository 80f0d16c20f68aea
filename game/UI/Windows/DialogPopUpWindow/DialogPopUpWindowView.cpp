/*
 * Reports the two buttons as dialog inputs while enabled and copies the model's message into the
 * text element.
 */
#include "UI/Windows/DialogPopUpWindow/DialogPopUpWindowView.h"

#include "engine/ui/Text.h"

DialogPopUpWindowView::DialogPopUpWindowView(Settings settings)
    : _okButton(settings.okButton), _cancelButton(settings.cancelButton), _messageText(settings.messageText) {}

void DialogPopUpWindowView::OnEnable() {
    AddListener(_okButton, DialogPopUpWindowInputEnum::Ok);
    AddListener(_cancelButton, DialogPopUpWindowInputEnum::Cancel);
}

void DialogPopUpWindowView::OnDisable() {
    RemoveListener(_okButton);
    RemoveListener(_cancelButton);
}

void DialogPopUpWindowView::OnModelChanged(DialogPopUpWindowModel& model) {
    // Assigned even when empty, so a message from an earlier model does not linger.
    if (_messageText) _messageText->text = model.DialogText;
}
