#pragma once

#include "UI/MVP/Mediator.h"
#include "UI/MVP/UiManager.h"
#include "engine/di/DiContainer.h"

#include <any>
#include <functional>
#include <memory>

// The presenter shared by the message windows (dialog, win, defeat): Show hands the view a new
// model and follows its presses until Hide. A press runs the caller's action for it, then closes
// every open window of the class TSelf, the action's own openings of it included.
template <class TSelf, class TView>
class MessageWindowMediator : public Mediator<TView> {
public:
    using ModelType = typename TView::ModelType;
    using InputType = typename TView::InputType;

    void Inject(eng::DiContainer& container) override { _uiManager = container.Resolve<UiManager>(); }

    // The view's OnInputReceived while shown.
    virtual void OnInputReceived(InputType input, std::any argument) = 0;

    // None before the first Show.
    const ModelType* Model() const { return _model.get(); }

protected:
    void Show() override {
        _model = std::make_shared<ModelType>();
        FillModel(*_model);
        if (TView* view = this->View()) {
            view->Model(_model);
            view->OnInputReceived.Add(this, &MessageWindowMediator::OnInputReceived);
        }
    }
    void Hide() override {
        if (TView* view = this->View()) view->OnInputReceived.Remove(this, &MessageWindowMediator::OnInputReceived);
    }

    virtual void FillModel(ModelType& /*model*/) {}

    // action may be none.
    void RunActionAndClose(const std::function<void()>& action) {
        if (action) action();
        if (_uiManager) _uiManager->template HideAdditional<TSelf>();
    }

private:
    std::shared_ptr<ModelType> _model;
    UiManager* _uiManager = nullptr;  // injected
};
