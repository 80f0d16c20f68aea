#pragma once

#include "UI/MVP/IObservable.h"

#include <vector>

// Base of every screen model: a plain record of public fields whose writer calls SetChanged
// once after a change. Writing a field notifies nobody.
// Models are shared (std::shared_ptr) between the mediator that made them and the view that
// shows them, so a view can keep its last model after the mediator is gone.
class Observable : public IObservable {
public:
    ~Observable() override = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    // Calls OnObjectChanged on every observer in the order they were added, before returning.
    // The pass walks the live list, so a nested SetChanged runs a nested pass. Observers are not
    // meant to change the list during a pass; if one does, the walk stays in bounds (one added is
    // reached, a removal may make it skip the next observer).
    void SetChanged() final;
    // An observer is in the list at most once: adding one already there changes nothing.
    void AddObserver(IObserver* observer) final;
    void RemoveObserver(IObserver* observer) final;
    void Clear();

    const std::vector<IObserver*>& Observers() const { return _observers; }

protected:
    Observable() = default;
    // Runs after each change of the observer list with the new count.
    virtual void OnObserversChanged(int /*count*/) {}

private:
    std::vector<IObserver*> _observers;  // not owned
};
