#pragma once

#include "UI/Windows/MessageWindow/MessageWindowMediator.h"

#include <any>

// The presenter shared by the windows with one Ok button (win and defeat): Ok runs the caller's
// action, then closes every open window of the class TSelf. TParameters carries OkButtonAction;
// TView's input enumeration has Ok.
template <class TSelf, class TView, class TParameters>
class OkWindowMediator : public MessageWindowMediator<TSelf, TView> {
public:
    using InputType = typename TView::InputType;
    using ParametersType = TParameters;

    // Copies the action; the parameters object is not kept.
    explicit OkWindowMediator(const TParameters& parameters) : _okButtonAction(parameters.OkButtonAction) {}

    void OnInputReceived(InputType input, std::any /*argument*/) override {
        if (input == InputType::Ok) this->RunActionAndClose(_okButtonAction);
    }

private:
    decltype(TParameters::OkButtonAction) _okButtonAction;  // may be none
};
