#include "engine/animation/AnimatorRuntime.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Frame step of the game: 1/60 s.
constexpr float FRAME = 1.0f / 60.0f;

std::shared_ptr<const eng::AnimatorControllerAsset> LoadClean(const std::string& path) {
    eng::LogCapture log;
    auto asset = eng::AnimatorControllerAsset::Load(path);
    EXPECT_TRUE(log.Lines().empty()) << path << ": " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    return asset;
}

// Sets the trigger, then runs frames until `seconds` have passed; returns the events delivered.
Events Play(eng::AnimatorRuntime& runtime, const std::string& trigger, float seconds) {
    Events out;
    runtime.SetTrigger(trigger);
    for (int i = 0; i * FRAME < seconds; ++i)
        runtime.Update(FRAME, [&](const std::string& name) { out.push_back(name); });
    return out;
}

// A character's whole list of triggers: each one, set while a clip plays, starts a clip anew.
void ExpectEveryTriggerActs(const std::shared_ptr<const eng::AnimatorControllerAsset>& asset,
                            const std::vector<std::string>& triggers) {
    for (const std::string& trigger : triggers) {
        eng::AnimatorRuntime runtime(asset);
        runtime.Update(0.1f, nullptr);
        runtime.SetTrigger(trigger);
        runtime.Update(0.0f, nullptr);
        EXPECT_FALSE(runtime.IsTriggerSet(trigger)) << trigger;
        EXPECT_FLOAT_EQ(runtime.NormalizedTime(), 0.0f) << trigger;
    }
}

TEST(Animators, HeroTakesEveryTriggerAndWalksInMove) {
    auto hero = LoadClean("Animators/Hero");
    ASSERT_NE(hero, nullptr);
    ExpectEveryTriggerActs(hero, {"MoveTrigger", "IdleTrigger", "StopTrigger", "DieTrigger", "ReceiveDamageTrigger",
                                  "LAttackTrigger", "RAttackTrigger", "LeftDodgeTrigger", "RightDodgeTrigger",
                                  "GetLootTrigger", "LEquipTrigger", "REquipTrigger"});
    eng::AnimatorRuntime runtime(hero);
    Play(runtime, "IdleTrigger", 0.1f);
    Play(runtime, "StopTrigger", 0.1f);
    EXPECT_TRUE(runtime.IsInState("Stop"));
    Play(runtime, "MoveTrigger", FRAME);
    EXPECT_TRUE(runtime.IsInState("Move"));
}

TEST(Animators, HeroClipsRaiseTheirEventsInOrder) {
    auto hero = LoadClean("Animators/Hero");
    ASSERT_NE(hero, nullptr);
    const struct {
        const char* trigger;
        Events events;
        const char* after;  // state once the clip is over
    } cases[] = {
        {"LAttackTrigger", {"OnHitEvent", "OnAttackAnimationEndEvent"}, "Idle"},
        {"RAttackTrigger", {"OnHitEvent", "OnAttackAnimationEndEvent"}, "Idle"},
        {"LeftDodgeTrigger", {"OnDodgeStartEvent", "OnDodgeEndEvent", "OnDodgeAnimationEndEvent"}, "Idle"},
        {"RightDodgeTrigger", {"OnDodgeStartEvent", "OnDodgeEndEvent", "OnDodgeAnimationEndEvent"}, "Idle"},
        {"ReceiveDamageTrigger", {"OnReceiveDamageAnimationEndEvent"}, "Idle"},
        // The loot pose must end like an attack, or the battle window stays blocked after a chest.
        {"GetLootTrigger", {"OnAttackAnimationEndEvent"}, "Stop"},
        {"LEquipTrigger", {}, "Stop"},
        {"REquipTrigger", {}, "Stop"},
        {"DieTrigger", {"OnDieAnimationEndEvent"}, "Die"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        eng::AnimatorRuntime runtime(hero);
        EXPECT_EQ(Play(runtime, c.trigger, 3.0f), c.events);
        EXPECT_EQ(runtime.CurrentStateName(), c.after);
    }
}

TEST(Animators, HeroAttacksEndWithinTheHalfSecondBetweenAutomaticAttacks) {
    auto hero = LoadClean("Animators/Hero");
    ASSERT_NE(hero, nullptr);
    eng::AnimatorRuntime runtime(hero);
    Events events;
    for (int attack = 0; attack < 3; ++attack) {
        for (const std::string& e : Play(runtime, "RAttackTrigger", 0.5f)) events.push_back(e);
    }
    EXPECT_EQ(events, (Events{"OnHitEvent", "OnAttackAnimationEndEvent", "OnHitEvent", "OnAttackAnimationEndEvent",
                              "OnHitEvent", "OnAttackAnimationEndEvent"}));
}

TEST(Animators, HeroDeathInTheFrameOfTheStopPauseEndsInDieAndStaysThere) {
    auto hero = LoadClean("Animators/Hero");
    ASSERT_NE(hero, nullptr);
    eng::AnimatorRuntime runtime(hero);
    Play(runtime, "IdleTrigger", 0.1f);
    runtime.SetTrigger("StopTrigger");  // the level-end pause, then the switch to Dead, in one call
    Events events = Play(runtime, "DieTrigger", 1.0f);
    events.clear();
    for (const char* later : {"LEquipTrigger", "REquipTrigger", "IdleTrigger", "DieTrigger"})
        for (const std::string& e : Play(runtime, later, 0.25f)) events.push_back(e);
    EXPECT_TRUE(runtime.IsInState("Die"));
    EXPECT_EQ(events, Events{"OnDieAnimationEndEvent"});  // once, not restarted
}

TEST(Animators, EnemyTakesEveryTriggerAndItsClipsRaiseTheirEventsInOrder) {
    auto enemy = LoadClean("Animators/Enemy");
    ASSERT_NE(enemy, nullptr);
    ExpectEveryTriggerActs(
        enemy, {"MoveTrigger", "IdleTrigger", "StopTrigger", "AttackTrigger", "RangeAttackTrigger", "DieTrigger"});
    const struct {
        const char* trigger;
        Events events;
        const char* after;
    } cases[] = {
        {"AttackTrigger", {"OnHitEvent", "OnAttackAnimationEndEvent"}, "Idle"},
        // The arrow is shot by code: a hit or attack-end event here would strike the hero in melee.
        {"RangeAttackTrigger", {"OnPunchEvent"}, "Idle"},
        {"DieTrigger", {"OnDieAnimationEndEvent"}, "Die"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        eng::AnimatorRuntime runtime(enemy);
        EXPECT_EQ(Play(runtime, c.trigger, 3.0f), c.events);
        EXPECT_EQ(runtime.CurrentStateName(), c.after);
    }
    // Set in the frame it entered Idle, a death still wins; nothing leaves Die afterwards.
    eng::AnimatorRuntime runtime(enemy);
    runtime.SetTrigger("IdleTrigger");
    Play(runtime, "DieTrigger", FRAME);
    Play(runtime, "StopTrigger", FRAME);
    EXPECT_TRUE(runtime.IsInState("Die"));
}

TEST(Animators, EnemyMeleeClipEndsBeforeTheShortestAttackCooldown) {
    auto enemy = LoadClean("Animators/Enemy");
    ASSERT_NE(enemy, nullptr);
    eng::AnimatorRuntime runtime(enemy);
    // 0.625 s is the cooldown at the highest attack speed.
    EXPECT_EQ(Play(runtime, "AttackTrigger", 0.625f), (Events{"OnHitEvent", "OnAttackAnimationEndEvent"}));
}

TEST(Animators, TutorHandTakesItsThreeTriggers) {
    auto hand = LoadClean("Animators/TutorHand");
    ASSERT_NE(hand, nullptr);
    ExpectEveryTriggerActs(hand, {"PointedTrigger", "UpStopTrigger", "DownStopTrigger"});
    eng::AnimatorRuntime runtime(hand);
    // The drag gesture: finger up, pressed 0.3 s later, lifted again after the move.
    Play(runtime, "UpStopTrigger", 0.3f);
    EXPECT_TRUE(runtime.IsInState("UpStop"));
    Play(runtime, "DownStopTrigger", 1.2f);
    EXPECT_TRUE(runtime.IsInState("DownStop"));
    Play(runtime, "UpStopTrigger", 0.5f);
    EXPECT_TRUE(runtime.IsInState("UpStop"));
}

}  // namespace
