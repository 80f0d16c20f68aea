#include "UI/MVP/Observable.h"

#include "UI/MVP/IObserver.h"

#include <algorithm>

void Observable::SetChanged() {
    // By index over the live list, so that an observer changing the list cannot invalidate the walk.
    for (std::size_t i = 0; i < _observers.size(); ++i) _observers[i]->OnObjectChanged(*this);
}

void Observable::AddObserver(IObserver* observer) {
    if (!observer || std::find(_observers.begin(), _observers.end(), observer) != _observers.end()) return;
    _observers.push_back(observer);
    OnObserversChanged(static_cast<int>(_observers.size()));
}

void Observable::RemoveObserver(IObserver* observer) {
    auto it = std::find(_observers.begin(), _observers.end(), observer);
    if (it == _observers.end()) return;
    _observers.erase(it);
    OnObserversChanged(static_cast<int>(_observers.size()));
}

void Observable::Clear() {
    _observers.clear();
    OnObserversChanged(0);
}
