/*
 * Checks how PlayerAnimationEventsListener turns the event names of animation clips into its own
 * typed events. One test calls OnAnimationEvent directly with each name; the other lets an
 * Animator on the same object play a clip, so the names arrive through the engine. Both subscribe
 * through RecordAll and compare the recorded strings, which also pins their order.
 */
#include "GameCore/Player/PlayerAnimationEventsListener.h"
#include "engine/animation/Animator.h"
#include "support/EngineFixture.h"

namespace {
// Records every event of the listener as "<event>" or "<event>(true|false)".
void RecordAll(PlayerAnimationEventsListener& l, std::vector<std::string>& out) {
    // The inner lambda refers to the caller's vector, not to a local of RecordAll, so handlers
    // stay valid after the return as long as that vector lives. Its address also serves as the
    // subscription key.
    auto note = [&out](const char* name) { return [&out, name] { out.push_back(name); }; };
    l.OnPunch.Add(&out, note("OnPunch"));
    l.OnHit.Add(&out, note("OnHit"));
    l.OnAttackAnimationEnd.Add(&out, note("OnAttackAnimationEnd"));
    l.OnDieAnimationEnd.Add(&out, note("OnDieAnimationEnd"));
    l.OnDodge.Add(&out, [&out](bool on) { out.push_back(on ? "OnDodge(true)" : "OnDodge(false)"); });
    l.OnDodgeAnimationEnd.Add(&out, note("OnDodgeAnimationEnd"));
    l.OnReceiveDamageAnimationEnd.Add(&out, note("OnReceiveDamageAnimationEnd"));
}
}  // namespace

class PlayerAnimationEventsListenerTest : public EngineTest {};

TEST_F(PlayerAnimationEventsListenerTest, EachClipEventRaisesItsOwnEventAndUnknownNamesAreIgnored) {
    auto* listener = E().CreateObject("hero")->AddComponent<PlayerAnimationEventsListener>();
    listener->OnAnimationEvent("OnHitEvent");  // no handler yet: nothing happens
    RecordAll(*listener, events);
    const std::pair<const char*, const char*> relay[] = {
        {"OnPunchEvent", "OnPunch"},
        {"OnHitEvent", "OnHit"},
        {"OnDieAnimationEndEvent", "OnDieAnimationEnd"},
        {"OnAttackAnimationEndEvent", "OnAttackAnimationEnd"},
        {"OnDodgeStartEvent", "OnDodge(true)"},
        {"OnDodgeEndEvent", "OnDodge(false)"},
        {"OnDodgeAnimationEndEvent", "OnDodgeAnimationEnd"},
        {"OnReceiveDamageAnimationEndEvent", "OnReceiveDamageAnimationEnd"},
    };
    for (auto [clipEvent, raised] : relay) {
        events.clear();
        listener->OnAnimationEvent(clipEvent);
        // Comparing the whole list proves that the name raised its own event once and no other.
        EXPECT_EQ(events, (std::vector<std::string>{raised})) << clipEvent;
    }
    events.clear();
    listener->OnAnimationEvent("OnFootstepEvent");
    // Names are matched by exact case, so this is as unknown as the footstep, and neither may
    // write to the log.
    listener->OnAnimationEvent("onhitevent");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PlayerAnimationEventsListenerTest, ClipEventsOfTheAnimatorOnItsObjectReachTheListener) {
    const char* controller = R"({
      "defaultState": "Idle",
      "states": [
        {"name": "Idle", "length": 1.0, "loop": true},
        {"name": "Dodge", "length": 0.5, "loop": false, "exitTo": "Idle",
         "events": [{"time": 0.125, "name": "OnDodgeStartEvent"}, {"time": 0.25, "name": "OnDodgeEndEvent"},
                    {"time": 0.5, "name": "OnDodgeAnimationEndEvent"}]}
      ],
      "transitions": [{"trigger": "LeftDodgeTrigger", "to": "Dodge"}]
    })";
    // Steps of 0.125 s land on the event times 0.125, 0.25 and 0.5. Six frames cover 0.75 s,
    // enough to play the 0.5 s clip to its end.
    E().time().frameStep = 0.125f;
    auto* hero = E().CreateObject("hero");
    auto* animator = hero->AddComponent<eng::Animator>();
    animator->SetController(eng::AnimatorControllerAsset::FromJson(nlohmann::ordered_json::parse(controller)));
    RecordAll(*hero->AddComponent<PlayerAnimationEventsListener>(), events);
    animator->SetTrigger("LeftDodgeTrigger");
    E().RunFrames(6);
    EXPECT_EQ(events, (std::vector<std::string>{"OnDodge(true)", "OnDodge(false)", "OnDodgeAnimationEnd"}));
}
