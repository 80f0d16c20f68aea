#pragma once

#include "engine/animation/AnimatorControllerAsset.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Plays one animator controller for one character: the current state, its clip time and the
// triggers set on it. Knows nothing of scene objects; the owner hands clip events on to the
// receiving component. There is one layer: the current state is what the game asks of layer 0.
//
// One Update:
// 1. Trigger transitions: among the set triggers, oldest first (setting a trigger again makes it
//    the newest), the first one with a transition from the current state is consumed and its
//    transition taken; this repeats until no set trigger has a transition from the state reached.
//    So triggers set before an Update all act in that Update, in the order they were set, and
//    when every transition is from any state the state reached is the last trigger's. A trigger
//    with no transition from the current state stays set until one takes it or it is reset.
// 2. Time advances by dt x speed x the state's own speed. The clip events crossed are delivered in
//    clip-time order: those in (previous time, new time], and an event at 0 on the first Update
//    after entering the state (also when frozen). A looping clip delivers its events on every
//    loop; a non-looping clip that reaches its end delivers the events up to its end, then enters
//    its exit state, which plays the rest of the step, or holds its last frame.
// Entering a state, also re-entering the current one, starts its clip at time 0; the clip left
// delivers none of its later events. Triggers set while events are delivered act at the next
// Update. A Reset or Rebind, or disabling, from inside a delivery ends the step there.
class AnimatorRuntime {
public:
    using EventSink = std::function<void(const std::string& eventName)>;

    AnimatorRuntime() = default;
    explicit AnimatorRuntime(std::shared_ptr<const AnimatorControllerAsset> controller);

    // Plays another controller (may be none) from its default state, with no trigger set.
    void Rebind(std::shared_ptr<const AnimatorControllerAsset> controller);
    // Back to the default state at time 0 with no trigger set; speed and enabled are kept.
    void Reset();
    const AnimatorControllerAsset* Controller() const { return _controller.get(); }

    // A trigger that no transition of the controller uses is refused with a warning line.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Empty when there is no controller or it has no state.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const;
    // Clip time over clip length; the whole part counts finished loops; 1 for a held last frame.
    float NormalizedTime() const;

    // Does nothing while disabled or without a state. Negative dt counts as 0. Exceptions that
    // escape `deliver` are logged and delivery goes on.
    void Update(float dt, const EventSink& deliver);

    float speed = 1.0f;   // multiplies time; 0 freezes, below 0 counts as 0
    bool enabled = true;  // a disabled runtime keeps its state, time and triggers

private:
    void Enter(int state);
    void TakeTriggerTransitions();
    // False when the delivery reset, rebound or disabled the runtime.
    bool Deliver(const AnimationClipEvent& event, const EventSink& deliver, std::uint32_t generation);

    std::shared_ptr<const AnimatorControllerAsset> _controller;  // shared with other runtimes
    int _state = -1;
    double _clipTime = 0.0;              // seconds into the current loop
    std::int64_t _loops = 0;             // loops finished since the state was entered
    bool _atEntry = false;               // no time window yet since entering: an event at 0 is still due
    // Set triggers, oldest first; each views the name in the controller's own transition, so that
    // setting one copies no string.
    std::vector<std::string_view> _triggers;
    std::uint32_t _generation = 0;       // changes on Reset and Rebind
};

}  // namespace eng
