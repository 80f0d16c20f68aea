#pragma once

#include "UI/MVP/BaseHud.h"
#include "UI/MVP/ButtonListener.h"
#include "UI/MVP/IObserver.h"
#include "UI/MVP/Observable.h"
#include "engine/core/Event.h"

#include <any>
#include <memory>
#include <type_traits>
#include <vector>

// Base of every screen view with a model: it observes the model it is handed, renders it in
// OnModelChanged, and reports presses of its bound buttons through OnInputReceived.
//
// A view shares ownership of its model with the mediator that made it, and keeps it (staying its
// observer) until the next Show hands it another one, so it never points at a freed model.
//
//     class RunHudView : public BaseHudWithModel<RunHudModel, RunHudInputEnum> {
//     protected:
//         void OnEnable() override { AddListener(_okButton, RunHudInputEnum::Ok); }
//         void OnDisable() override { RemoveListener(_okButton); }
//         void OnModelChanged(RunHudModel& model) override { ... }
//     };
template <class TModel, class TInput>
class BaseHudWithModel : public BaseHud, public IObserver {
    static_assert(std::is_base_of_v<Observable, TModel>, "a screen model derives Observable");

public:
    using ModelType = TModel;
    using InputType = TInput;

    // Raised for every press of a bound button, with the binding's input value and argument.
    // Handlers may close the screen.
    eng::Event<TInput, std::any> OnInputReceived;

    ~BaseHudWithModel() override {
        if (_model) _model->RemoveObserver(this);
        for (auto& listener : _buttonListeners) listener->Dispose();
    }

    // Hands over a model: leaves the old one's observers, OnApplyModel (old model still held),
    // stores the new one, joins its observers and renders it at once. None detaches and renders
    // nothing. Setting the held model again re-joins at the end of its list and renders once.
    void Model(std::shared_ptr<TModel> value) {
        if (_model) _model->RemoveObserver(this);
        OnApplyModel(value.get());
        _model = std::move(value);
        if (_model) {
            _model->AddObserver(this);
            OnModelChanged(*_model);
        }
    }

    void OnObjectChanged(Observable& observable) final {
        if (IsDestroyed()) return;
        if (auto* model = dynamic_cast<TModel*>(&observable))
            OnModelChanged(*model);
        else if (_model)
            OnModelChanged(*_model);
    }

protected:
    // May be none.
    TModel* Model() const { return _model.get(); }

    virtual void OnModelChanged(TModel& model) = 0;
    // Runs before a new model (may be none) replaces the held one.
    virtual void OnApplyModel(TModel* /*model*/) {}

    // Binds a button; binding the same button twice reports each press twice.
    void AddListener(eng::Button* button, TInput inputEnum, std::any arg = {}) {
        _buttonListeners.push_back(ButtonListener<TInput>::Create(
            button, inputEnum, std::move(arg), [this](TInput input, std::any a) { OnInputReceivedHandler(input, a); }));
    }
    // Unbinds every binding of the button.
    void RemoveListener(eng::Button* button) {
        for (int i = static_cast<int>(_buttonListeners.size()) - 1; i >= 0; --i) {
            if (!_buttonListeners[i]->IsFor(button)) continue;
            _buttonListeners[i]->Dispose();
            _buttonListeners.erase(_buttonListeners.begin() + i);
        }
    }
    int ButtonListenerCount() const { return static_cast<int>(_buttonListeners.size()); }

private:
    void OnInputReceivedHandler(TInput action, std::any arg) { OnInputReceived.Raise(action, std::move(arg)); }

    std::shared_ptr<TModel> _model;
    std::vector<std::shared_ptr<ButtonListener<TInput>>> _buttonListeners;
};
