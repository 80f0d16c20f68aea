#pragma once

#include "UI/MVP/IHud.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <typeinfo>

namespace eng {
class DiContainer;
}

template <class TView = void>
class Mediator;

// The presenter of one screen, as the screen service sees it: `Mediator<>`. A new one is made
// for every opening (UiManager::ShowAdditional) and dropped at its closing; a closed mediator is
// never shown again. Screens derive Mediator<TheirView> instead.
template <>
class Mediator<void> {
public:
    virtual ~Mediator() = default;

    // The view class the mediator drives; the screen service finds the view by it.
    virtual const std::type_info& ViewType() const = 0;
    // Field injection, run by the screen service right after construction.
    virtual void Inject(eng::DiContainer& /*container*/) {}

    virtual void Mediate(IHud* view) = 0;
    virtual void Unmediate() = 0;
    virtual void InternalShow() = 0;
    virtual void InternalHide() = 0;
};

// The presenter of a screen whose view class is TView (a BaseHudWithModel). The template argument
// names the view: the screen service loads it from "UiElements/" + TView's class name with every
// "View" removed, e.g. Mediator<RunHudView> uses the template at "UiElements/RunHud".
//
// Each screen implements Show (make a new model, fill it, hand it to View()->Model(...), then
// attach its handlers) and Hide (detach the same handlers; the view keeps its model).
//
// Lifetime: a mediator closed while an event is being raised (from its own button handler or from
// another tick handler) stays alive until the end of the frame, so handlers of this raise may
// still run on it. View() is none from the closing on: a handler that can run after a closing in
// the same raise tests it.
template <class TView>
class Mediator : public Mediator<void> {
public:
    using ViewClass = TView;

    const std::type_info& ViewType() const override { return typeid(TView); }

    // A view of another class is a programming error: it is logged and the mediator stays without one.
    void Mediate(IHud* view) final {
        auto* typed = dynamic_cast<TView*>(view);
        if (view && !typed) eng::LogError("Mediator for {0} was given another view", typeid(TView).name());
        _view.Reset(typed);
    }
    // Forgets the view; Hide has already run through InternalHide.
    void Unmediate() final { _view.Reset(); }
    void InternalShow() final {
        if (TView* v = View()) v->IsActive(true);
        Show();
    }
    void InternalHide() final {
        if (TView* v = View()) v->IsActive(false);
        Hide();
    }

protected:
    // None before Mediate, after Unmediate, and once the view's object is destroyed.
    TView* View() const { return _view.Get(); }

    virtual void Show() = 0;
    virtual void Hide() = 0;

private:
    eng::Ref<TView> _view;
};
