#pragma once

namespace eng {
class Transform;
}

// What the screen service needs of a view: showing and hiding it, and where it sits.
class IHud {
public:
    virtual ~IHud() = default;
    // Activates or deactivates the view's object.
    virtual void IsActive(bool value) = 0;
    virtual eng::Transform& transform() const = 0;
};
