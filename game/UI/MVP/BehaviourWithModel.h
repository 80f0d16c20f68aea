#pragma once

#include "UI/MVP/IObserver.h"
#include "UI/MVP/Observable.h"
#include "engine/core/Component.h"

#include <memory>

// A scene component that renders a model it is handed. Unlike a screen view it does not join the
// model's observers by itself; whoever wants it to follow changes adds it.
template <class T>
class BehaviourWithModel : public eng::Component, public IObserver {
public:
    ~BehaviourWithModel() override {
        if (_model) _model->RemoveObserver(this);
    }

    void Model(std::shared_ptr<T> value) {
        OnApplyModel(value.get());
        _model = std::move(value);
        if (_model) OnModelChanged(*_model);
    }

    void OnObjectChanged(Observable& observable) final {
        if (IsDestroyed()) return;
        if (auto* model = dynamic_cast<T*>(&observable))
            OnModelChanged(*model);
        else if (_model)
            OnModelChanged(*_model);
    }

protected:
    T* Model() const { return _model.get(); }
    virtual void OnModelChanged(T& model) = 0;
    virtual void OnApplyModel(T* /*model*/) {}

private:
    std::shared_ptr<T> _model;
};
