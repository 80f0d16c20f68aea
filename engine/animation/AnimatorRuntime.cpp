/*
 * Plays a controller's states against time, handing out clip events and following triggers and
 * exits. Update first lets set triggers move the state, then spends the step's time in a loop, one
 * pass per clip loop or state, until the time runs out or a last frame is held. Because an event
 * handler may call back into the runtime, each delivery compares a generation counter that Reset
 * raises, and Rebind through it. The trigger list holds views into the bound controller's strings,
 * so it must be emptied before that controller is released.
 */
#include "engine/animation/AnimatorRuntime.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
const std::string NO_STATE;
}

AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const AnimatorControllerAsset> controller) {
    Rebind(std::move(controller));
}

void AnimatorRuntime::Rebind(std::shared_ptr<const AnimatorControllerAsset> controller) {
    _triggers.clear();  // they view the old controller's names
    _controller = std::move(controller);
    Reset();
}

void AnimatorRuntime::Reset() {
    // Raised on every Reset, so an Update further up the call stack learns that its state and clip
    // time are no longer its own.
    ++_generation;
    _triggers.clear();
    _state = -1;
    if (_controller && _controller->DefaultState() >= 0) Enter(_controller->DefaultState());
}

// Adds the controller's own string to the list, since the view passed in may not outlive the call.
// Removing the name first makes a repeated trigger the newest and keeps it in the list once, which
// lets ResetTrigger stop at its first match.
void AnimatorRuntime::SetTrigger(std::string_view name) {
    if (!_controller) return;
    const std::vector<AnimatorTransition>& transitions = _controller->Transitions();
    auto named = std::find_if(transitions.begin(), transitions.end(),
                              [&](const AnimatorTransition& t) { return t.trigger == name; });
    if (named == transitions.end()) {
        LogWarning("Animator controller {0} has no trigger {1}", _controller->Name(), name);
        return;
    }
    ResetTrigger(name);
    _triggers.push_back(named->trigger);
}

void AnimatorRuntime::ResetTrigger(std::string_view name) {
    auto it = std::find(_triggers.begin(), _triggers.end(), name);
    if (it != _triggers.end()) _triggers.erase(it);
}

bool AnimatorRuntime::IsTriggerSet(std::string_view name) const {
    return std::find(_triggers.begin(), _triggers.end(), name) != _triggers.end();
}

const std::string& AnimatorRuntime::CurrentStateName() const {
    return _state >= 0 ? _controller->States()[_state].name : NO_STATE;
}

bool AnimatorRuntime::IsInState(std::string_view name) const { return _state >= 0 && CurrentStateName() == name; }

float AnimatorRuntime::NormalizedTime() const {
    if (_state < 0) return 0.0f;
    double length = _controller->States()[_state].length;
    return static_cast<float>((static_cast<double>(_loops) * length + _clipTime) / length);
}

void AnimatorRuntime::Enter(int state) {
    _state = state;
    _clipTime = 0.0;
    _loops = 0;
    _atEntry = true;
}

// Each transition restarts the scan at the oldest trigger, because one passed over before may
// apply in the new state. Every pass that continues has consumed a trigger, so even transitions
// that form a cycle come to an end.
void AnimatorRuntime::TakeTriggerTransitions() {
    bool taken = true;
    while (taken) {
        taken = false;
        for (size_t i = 0; i < _triggers.size(); ++i) {
            if (const AnimatorTransition* t = _controller->FindTransition(_state, _triggers[i])) {
                _triggers.erase(_triggers.begin() + static_cast<std::ptrdiff_t>(i));
                Enter(t->to);
                taken = true;
                break;
            }
        }
    }
}

bool AnimatorRuntime::Deliver(const AnimationClipEvent& event, const EventSink& deliver, std::uint32_t generation) {
    if (deliver) {
        try {
            deliver(event.name);
        } catch (const std::exception& e) {
            ReportHandlerException("animation event", &e);
        } catch (...) {
            ReportHandlerException("animation event", nullptr);
        }
    }
    return generation == _generation && enabled;
}

void AnimatorRuntime::Update(float dt, const EventSink& deliver) {
    if (!enabled || _state < 0) return;
    // A handler may rebind to another controller: once one is about to run, this one is kept alive
    // for the rest of the step (the event's name it hears lives in it). Until then none has run.
    const AnimatorControllerAsset* controller = _controller.get();
    std::shared_ptr<const AnimatorControllerAsset> keep;
    const std::uint32_t generation = _generation;

    TakeTriggerTransitions();

    // Seconds of runtime time left in this step (before the state's own speed). NaN counts as 0.
    double remaining = std::max(0.0, static_cast<double>(dt) * std::max(0.0f, speed));
    // Every pass ends the step or passes on the unused time in `remaining`.
    for (;;) {
        const AnimatorState& state = controller->States()[_state];
        const double length = state.length;
        const double from = _clipTime;
        const double to = from + remaining * state.speed;

        // With no events to deliver, all loops are skipped at once: in a 0.5 s clip, reaching 1.1
        // adds floor(2.2) = 2 loops and leaves 0.1 s.
        if (state.loop && state.events.empty()) {
            // Within the first loop the quotient's floor is 0: the division is not needed.
            double loops = to >= 0.0 && to < length ? 0.0 : std::floor(to / length);
            _loops += static_cast<std::int64_t>(loops);
            _clipTime = to - loops * length;
            _atEntry = false;
            return;
        }

        const bool reachesEnd = to >= length;
        const double windowEnd = reachesEnd ? length : to;
        for (const AnimationClipEvent& event : state.events) {
            if (event.time > windowEnd) break;
            if (event.time > from || (_atEntry && event.time == from)) {
                if (!keep) keep = _controller;
                // Returns before the clip time is written, so a state that the handler has just
                // reset or rebound is not overwritten.
                if (!Deliver(event, deliver, generation)) return;
            }
        }
        _atEntry = false;
        if (!reachesEnd) {
            _clipTime = to;
            return;
        }

        // Back to runtime seconds, as the next state may have another speed: passing the end by
        // 0.3 clip seconds at speed 2 leaves 0.15.
        const double left = (to - length) / state.speed;
        if (state.loop) {
            ++_loops;
            _clipTime = 0.0;
            _atEntry = true;  // the next loop's event at 0 is due, also when the step ends right here
            remaining = left;
        } else if (state.exitState >= 0) {
            Enter(state.exitState);
            remaining = left;
        } else {
            _clipTime = length;  // hold the last frame
            return;
        }
    }
}

}  // namespace eng
