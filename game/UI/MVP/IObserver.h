#pragma once

class Observable;

// Follows an observable; called synchronously from the observable's SetChanged.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnObjectChanged(Observable& observable) = 0;
};
