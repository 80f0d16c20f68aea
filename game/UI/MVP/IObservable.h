#pragma once

class IObserver;

// Something that notifies its observers when it changes.
class IObservable {
public:
    virtual ~IObservable() = default;
    virtual void SetChanged() = 0;
    // Observers are not owned; an observer removes itself before it goes away.
    virtual void AddObserver(IObserver* observer) = 0;
    virtual void RemoveObserver(IObserver* observer) = 0;
};
