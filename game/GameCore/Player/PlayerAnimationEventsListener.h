#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

// Turns the animation-clip events of a character's animator into events for its view (the hero's
// and every enemy's). Must sit on the animator's object. The clip-event method names are a
// contract with the animation content.
class PlayerAnimationEventsListener : public eng::Component, public eng::IAnimationEventReceiver {
public:
    eng::Event<> OnPunch;
    eng::Event<> OnHit;
    eng::Event<> OnAttackAnimationEnd;
    eng::Event<> OnDieAnimationEnd;
    // True when the evasive part of a dodge starts, false when it ends.
    eng::Event<bool> OnDodge;
    eng::Event<> OnDodgeAnimationEnd;
    eng::Event<> OnReceiveDamageAnimationEnd;

    void OnPunchEvent() { OnPunch.Raise(); }
    void OnHitEvent() { OnHit.Raise(); }
    void OnDieAnimationEndEvent() { OnDieAnimationEnd.Raise(); }
    void OnAttackAnimationEndEvent() { OnAttackAnimationEnd.Raise(); }
    void OnDodgeStartEvent() { OnDodge.Raise(true); }
    void OnDodgeEndEvent() { OnDodge.Raise(false); }
    void OnDodgeAnimationEndEvent() { OnDodgeAnimationEnd.Raise(); }
    void OnReceiveDamageAnimationEndEvent() { OnReceiveDamageAnimationEnd.Raise(); }

    // Calls the clip-event method of that name. Other names are ignored: they may be meant for
    // another receiver on the same object.
    void OnAnimationEvent(const std::string& eventName) override;
};
