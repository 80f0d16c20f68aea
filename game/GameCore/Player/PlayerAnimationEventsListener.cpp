/*
 * Looks up an animation event by name in a fixed table and calls the matching method, which raises
 * the event the view listens to.
 */
#include "GameCore/Player/PlayerAnimationEventsListener.h"

#include <string_view>

namespace {
struct ClipEvent {
    std::string_view name;
    void (PlayerAnimationEventsListener::*method)();
};
// A new clip event needs a row here as well as its method. The names must match the content
// exactly, including case.
constexpr ClipEvent kClipEvents[] = {
    {"OnPunchEvent", &PlayerAnimationEventsListener::OnPunchEvent},
    {"OnHitEvent", &PlayerAnimationEventsListener::OnHitEvent},
    {"OnDieAnimationEndEvent", &PlayerAnimationEventsListener::OnDieAnimationEndEvent},
    {"OnAttackAnimationEndEvent", &PlayerAnimationEventsListener::OnAttackAnimationEndEvent},
    {"OnDodgeStartEvent", &PlayerAnimationEventsListener::OnDodgeStartEvent},
    {"OnDodgeEndEvent", &PlayerAnimationEventsListener::OnDodgeEndEvent},
    {"OnDodgeAnimationEndEvent", &PlayerAnimationEventsListener::OnDodgeAnimationEndEvent},
    {"OnReceiveDamageAnimationEndEvent", &PlayerAnimationEventsListener::OnReceiveDamageAnimationEndEvent},
};
}  // namespace

// The names are unique, so the search stops at the first match.
void PlayerAnimationEventsListener::OnAnimationEvent(const std::string& eventName) {
    for (const ClipEvent& e : kClipEvents) {
        if (e.name == eventName) {
            (this->*e.method)();
            return;
        }
    }
}
