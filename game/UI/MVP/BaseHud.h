#pragma once

#include "UI/MVP/IHud.h"
#include "engine/core/Component.h"

// Base of every screen view: a scene component the screen service shows and hides. Each view
// binds its buttons in OnEnable and unbinds them in OnDisable, so its bindings exist only while
// it is shown.
class BaseHud : public eng::Component, public IHud {
public:
    // Does nothing once the view's object has been destroyed.
    void IsActive(bool value) final;
    eng::Transform& transform() const override { return eng::Component::transform(); }

protected:
    void OnEnable() override = 0;
    void OnDisable() override = 0;
};
