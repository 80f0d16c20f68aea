/*
 * Runs an Animator inside the engine's frame loop and checks that its clip events reach the
 * receiver components on the same object. With a frame step of 0.125 s the 0.5 s Attack clip takes
 * four frames: "OnHitEvent" falls in the second and "OnAttackAnimationEndEvent" in the fourth.
 * Receivers write to vectors that outlive them, so what a destroyed one heard can still be
 * checked.
 */
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "support/EngineFixture.h"

namespace {
// Appends each event name to a vector it does not own; the vector must outlive the component.
struct Receiver : eng::Component, eng::IAnimationEventReceiver {
    std::vector<std::string>* out;
    explicit Receiver(std::vector<std::string>* o) : out(o) {}
    void OnAnimationEvent(const std::string& name) override { out->push_back(name); }
};

const char* kController = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Attack", "length": 0.5, "loop": false, "exitTo": "Idle",
     "events": [{"time": 0.25, "name": "OnHitEvent"}, {"time": 0.5, "name": "OnAttackAnimationEndEvent"}]}
  ],
  "transitions": [{"trigger": "AttackTrigger", "to": "Attack"}]
})";
}  // namespace

TEST_F(EngineTest, AnimatorAdvancesInTheFrameAndDeliversToReceiversOnItsObject) {
    E().time().frameStep = 0.125f;
    auto* o = E().CreateObject("hero");
    auto* animator = o->AddComponent<eng::Animator>();
    animator->SetController(eng::AnimatorControllerAsset::FromJson(nlohmann::ordered_json::parse(kController)));
    o->AddComponent<Receiver>(&events);
    animator->SetTrigger("AttackTrigger");
    // The trigger is taken in this frame and the new clip already plays its 0.125 s; the next
    // frame reaches 0.25 s and the hit.
    E().Step();
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    E().Step();
    EXPECT_EQ(events, (std::vector<std::string>{"OnHitEvent"}));
    o->SetActive(false);  // an inactive animator does not advance
    // Four active frames would be 0.5 s, enough to finish the clip. As the time stands still at
    // 0.25 s, two more frames are needed afterwards.
    E().RunFrames(4);
    o->SetActive(true);
    E().RunFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"OnHitEvent", "OnAttackAnimationEndEvent"}));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(EngineTest, AnimatorEventsReachReceiversAddedOrDestroyedSinceTheLastEvent) {
    E().time().frameStep = 0.125f;
    auto* o = E().CreateObject("hero");
    std::vector<std::string> first, second, third;
    auto* early = o->AddComponent<Receiver>(&first);
    auto* animator = o->AddComponent<eng::Animator>();
    animator->SetController(eng::AnimatorControllerAsset::FromJson(nlohmann::ordered_json::parse(kController)));
    animator->SetTrigger("AttackTrigger");
    E().RunFrames(2);  // the hit event: heard by the one receiver there is
    o->AddComponent<Receiver>(&second);
    // Destroyed between the two events, so `first` must keep only the hit and `second` must start
    // with the end event.
    E().Destroy(early);
    E().RunFrames(2);  // the end event
    EXPECT_EQ(first, (std::vector<std::string>{"OnHitEvent"}));
    EXPECT_EQ(second, (std::vector<std::string>{"OnAttackAnimationEndEvent"}));
    o->AddComponent<Receiver>(&third);
    animator->SetTrigger("AttackTrigger");
    // Four frames play the whole clip again, now for two receivers.
    E().RunFrames(4);
    EXPECT_EQ(second, (std::vector<std::string>{"OnAttackAnimationEndEvent", "OnHitEvent", "OnAttackAnimationEndEvent"}));
    EXPECT_EQ(third, (std::vector<std::string>{"OnHitEvent", "OnAttackAnimationEndEvent"}));
}
