#include "GameCore/Player/PlayerController.h"

#include "support/HeroScene.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using ::testing::ElementsAre;

class PlayerCombatTest : public HeroTest {
protected:
    // The battle running (no pause), the hero in Idle.
    void StartFighting() {
        Start();
        Resume();
    }
    // Records the damage each blow deals to the enemy into received[enemy].
    void DamageTo(EnemyView* enemy) {
        auto* out = &received[enemy];
        enemy->OnDamageTaken.Add(out, [out](float damage, bool) { out->push_back(damage); });
    }
    bool HasInfo(const std::string& line) const {
        auto infos = Infos();
        return std::find(infos.begin(), infos.end(), line) != infos.end();
    }
    std::map<EnemyView*, std::vector<float>> received;
};

TEST_F(PlayerCombatTest, ArmourTakesItsValueOffButAtLeastAQuarterLands) {
    StartFighting();
    struct Case {
        const char* body;  // none: the bare body, armour 0
        float damage;
        float dealt;
    };
    const Case cases[] = {
        {nullptr, 10.0f, 10.0f},
        {"BodyArmor_1", 10.0f, 7.0f},   // armour 3
        {"BodyArmor_3", 10.0f, 2.5f},   // armour 7.5: 2.5 is not above the quarter
        {"BodyArmor_4", 10.0f, 2.5f},   // armour 20
        {"BodyArmor_1", 4.0f, 1.0f},    // 4 - 3 equals the quarter
    };
    for (const Case& c : cases) {
        if (c.body)
            hero->SetEquipment(std::make_shared<EquipmentData>(c.body, 0), EquipmentSlot::Body);
        else
            hero->RemoveEquipment(EquipmentSlot::Body);
        hero->CurrentHealth(hero->MaxHealth());
        std::vector<float> taken;
        hero->OnDamageTaken.Add(&taken, [&](float d, bool isMelee) {
            taken.push_back(d);
            EXPECT_TRUE(isMelee);
        });
        const float before = hero->CurrentHealth();
        hero->TakeDamage(c.damage, true);
        hero->OnDamageTaken.Remove(&taken);
        EXPECT_FLOAT_EQ(before - hero->CurrentHealth(), c.dealt) << (c.body ? c.body : "bare");
        EXPECT_THAT(taken, ElementsAre(c.dealt));
    }
}

TEST_F(PlayerCombatTest, AKillingBlowRaisesDamageThenDiePassesStopAndEndsInDead) {
    StartFighting();
    hero->CurrentHealth(3.0f);
    std::vector<std::string> seen;
    hero->OnHealthChanged.Add(&seen, [&] { seen.push_back("health " + std::to_string(int(hero->CurrentHealth()))); });
    hero->OnDamageTaken.Add(&seen, [&](float d, bool isMelee) {
        seen.push_back("damage " + std::to_string(int(d)) + (isMelee ? " melee" : " missile"));
    });
    // Attached after the battle service, whose handler has just set the level-end pause.
    hero->OnDie.Add(&seen, [&](IDamagable* who) {
        seen.push_back(std::string("die in ") + ToString(hero->CurrentState()) +
                       (who == static_cast<IDamagable*>(hero) ? " (hero)" : ""));
    });
    hero->TakeDamage(4.0f, false);
    EXPECT_THAT(seen, ElementsAre("health -1", "damage 4 missile", "die in Stop (hero)"));
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), -1.0f);
    EXPECT_EQ(hero->CurrentState(), WarriorState::Dead);
    EXPECT_TRUE(hero->IsDead());
    EXPECT_TRUE(battle->IsPaused());
    EXPECT_TRUE(HasInfo(">>> StartDieAnimation"));
    EXPECT_FALSE(HasInfo(">>> StartReceiveDamageAnimation"));
    EXPECT_TRUE(animator->IsTriggerSet("DieTrigger") || animator->IsInState("Die"));

    // Death is final: later blows are lost and the hero never leaves Dead.
    seen.clear();
    hero->TakeDamage(4.0f, true);
    hero->SetPause(false);
    hero->SwitchState(WarriorState::Idle);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(hero->CurrentState(), WarriorState::Dead);
}

TEST_F(PlayerCombatTest, ReviveBringsTheDeadHeroBackFullAtTheSpawnPointInStop) {
    EnemyView* enemy = AddEnemy({0, 0, 1.0f}, 10.0f);
    StartFighting();
    Frame(2);
    ASSERT_EQ(hero->CurrentAttackedTarget(), enemy);
    heroObject->transform().SetPosition({3.0f, 0.0f, 20.0f});
    hero->PlayerOnLevelPoint(false);
    hero->TakeDamage(1000.0f, true);
    ASSERT_EQ(hero->CurrentState(), WarriorState::Dead);
    int changes = 0;
    hero->OnHealthChanged.Add(&changes, [&] { ++changes; });

    hero->RevivePlayer();
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), hero->MaxHealth());
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(hero->CurrentAttackedTarget(), nullptr);
    EXPECT_TRUE(hero->PlayerOnLevelPoint());
    EXPECT_EQ(view->BodyPosition(), spawnPoint->transform().position());
    EXPECT_EQ(hero->CurrentState(), WarriorState::Stop);
    // Alive again, so blows land once the battle runs.
    battle->SetPause(PauseType::LevelEndReached, false);
    EXPECT_EQ(hero->CurrentState(), WarriorState::Idle);
    hero->TakeDamage(10.0f, true);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), hero->MaxHealth() - 10.0f);
}

TEST_F(PlayerCombatTest, ABlowOnTheHeroFliesARedNumberOverItThatGoesBackToThePool) {
    StartFighting();
    heroObject->transform().SetPosition({1.0f, 0.0f, 3.0f});
    hero->TakeDamage(4.0f, true);
    ASSERT_EQ(damageNumbers->CountInstances(), 1);
    auto* label = damageNumbers->Content()->GetChild(0)->gameObject()->GetComponent<eng::Text>();
    EXPECT_EQ(label->text, "4");
    EXPECT_EQ(label->color, (eng::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(label->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
    Frame(90);  // the whole flight
    EXPECT_EQ(damageNumbers->CountInstances(), 0);
}

TEST_F(PlayerCombatTest, ASurvivedBlowPlaysTheHitReactionWhoseEndFreesTheHero) {
    StartFighting();
    hero->IsInAction(true);
    hero->TakeDamage(10.0f, true);
    EXPECT_TRUE(HasInfo(">>> StartReceiveDamageAnimation"));
    EXPECT_EQ(hero->CurrentState(), WarriorState::Idle);
    listener->OnReceiveDamageAnimationEndEvent();
    EXPECT_FALSE(hero->IsInAction());
}

TEST_F(PlayerCombatTest, BlowsWhileTheBattleIsPausedAreLost) {
    Start();  // the level-end pause of the start-up holds
    ASSERT_TRUE(battle->IsPaused());
    int raised = 0;
    hero->OnHealthChanged.Add(&raised, [&] { ++raised; });
    hero->OnDamageTaken.Add(&raised, [&](float, bool) { ++raised; });
    hero->TakeDamage(50.0f, true);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 100.0f);
    EXPECT_EQ(raised, 0);
}

// The first enemy is the target; the listed others stand in reach in registration order.
TEST_F(PlayerCombatTest, TwoArmedArmsStrikeTheFirstOtherLivingEnemyInReach) {
    EnemyView* target = AddEnemy({0, 0, 1.0f}, 100.0f);
    EnemyView* deadOne = AddEnemy({0, 0, 1.2f}, 0.0f);
    EnemyView* second = AddEnemy({0, 0, 1.5f}, 100.0f);
    EnemyView* third = AddEnemy({0, 0, M}, 100.0f);  // exactly at reach counts as inside
    EnemyView* far = AddEnemy({0, 0, 5.0f}, 100.0f);
    for (EnemyView* e : enemies) DamageTo(e);
    StartFighting();
    hero->CurrentAttackedTarget(target);

    hero->HitCurrentEnemy(true);
    EXPECT_THAT(received[target], ElementsAre(9.0f));  // Sword_1 5 + Mace_1 4
    EXPECT_THAT(received[second], ElementsAre(9.0f));
    EXPECT_TRUE(received[deadOne].empty());
    EXPECT_TRUE(received[third].empty());
    EXPECT_TRUE(received[far].empty());

    // With the second enemy dead the next in reach takes the extra blow.
    second->SetCurrentHealth(0.0f);
    hero->HitCurrentEnemy(true);
    EXPECT_THAT(received[third], ElementsAre(9.0f));

    // One bare arm: only the target.
    hero->RemoveEquipment(EquipmentSlot::ArmL);
    hero->HitCurrentEnemy(true);
    EXPECT_THAT(received[target], ElementsAre(9.0f, 9.0f, 6.0f));  // bare hand 2 + Mace_1 4
    EXPECT_THAT(received[third], ElementsAre(9.0f));
}

TEST_F(PlayerCombatTest, TheBoughtDamageBonusLandsOnceInEveryBlow) {
    EnemyView* target = AddEnemy({0, 0, 1.0f}, 100.0f);
    DamageTo(target);
    save.PlayerDamage(3.0f);
    StartFighting();
    hero->CurrentAttackedTarget(target);
    std::vector<float> hits;
    hero->OnHit.Add(&hits, [&](float d) { hits.push_back(d); });
    hero->HitCurrentEnemy(true);
    EXPECT_THAT(received[target], ElementsAre(12.0f));
    EXPECT_THAT(hits, ElementsAre(12.0f));
}

TEST_F(PlayerCombatTest, AKillClearsTheTargetAndSendsTheHeroBackToIdleUnlessStopped) {
    EnemyView* target = AddEnemy({0, 0, 1.0f}, 5.0f);
    EnemyView* other = AddEnemy({0, 0, 5.0f}, 5.0f);  // out of reach of the two-armed second blow
    StartFighting();
    hero->CurrentAttackedTarget(target);
    hero->SwitchState(WarriorState::MeleeAttack);
    hero->HitCurrentEnemy(true);
    EXPECT_EQ(hero->CurrentAttackedTarget(), nullptr);
    EXPECT_EQ(hero->CurrentState(), WarriorState::Idle);

    // A blow with no target changes nothing and raises no hit.
    int hits = 0;
    hero->OnHit.Add(&hits, [&](float) { ++hits; });
    hero->HitCurrentEnemy(true);
    EXPECT_EQ(hits, 0);

    hero->CurrentAttackedTarget(other);
    hero->SwitchState(WarriorState::Stop);
    hero->HitCurrentEnemy(true);
    EXPECT_EQ(hero->CurrentAttackedTarget(), nullptr);
    EXPECT_EQ(hero->CurrentState(), WarriorState::Stop);
}

TEST_F(PlayerCombatTest, AttacksNeedALivingHeroAndALivingTarget) {
    EnemyView* target = AddEnemy({0, 0, 1.0f}, 0.0f);
    StartFighting();
    int starts = 0;
    hero->OnStartAttackAnimation.Add(&starts, [&](bool) { ++starts; });

    hero->StartAttackAnimation(true);  // no target
    hero->CurrentAttackedTarget(target);
    hero->StartAttackAnimation(true);  // a dead target
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(hero->IsInAction());
    EXPECT_FALSE(animator->IsTriggerSet("LAttackTrigger"));

    target->SetCurrentHealth(10.0f);
    std::vector<bool> strikes;
    hero->OnStartAttackAnimation.Add(&strikes, [&](bool isLeft) { strikes.push_back(isLeft); });
    hero->StartAttackAnimation(true);
    EXPECT_TRUE(hero->IsInAction());
    EXPECT_TRUE(animator->IsTriggerSet("LAttackTrigger"));
    hero->StartAttackAnimation(false);  // not paced here: the callers keep the cooldowns
    EXPECT_TRUE(animator->IsTriggerSet("RAttackTrigger"));
    EXPECT_THAT(strikes, ElementsAre(true, false));

    // A dead hero refuses attacks, dodges and the loot pose.
    hero->IsInAction(false);
    hero->CurrentHealth(0.0f);
    hero->StartAttackAnimation(true);
    hero->StartDodgeAnimation(true);
    hero->StartGetLootAnimation();
    EXPECT_FALSE(hero->IsInAction());
}

TEST_F(PlayerCombatTest, AnAttackClipLandsItsBlowAtTheHitEventAndFreesTheHeroAtItsEnd) {
    EnemyView* target = AddEnemy({0, 0, 1.0f}, 100.0f);
    DamageTo(target);
    StartFighting();
    Frame(2);  // Idle chooses melee on its second tick
    ASSERT_EQ(hero->CurrentState(), WarriorState::MeleeAttack);
    ASSERT_EQ(hero->CurrentAttackedTarget(), target);
    Frame();   // the idle pose of the melee state has set in
    hero->StartAttackAnimation(false);
    Frame(6);  // 0.1 s into the clip
    EXPECT_TRUE(received[target].empty());
    EXPECT_TRUE(hero->IsInAction());
    Frame(12);  // past the hit at 0.2 s
    EXPECT_THAT(received[target], ElementsAre(9.0f));
    EXPECT_TRUE(hero->IsInAction());
    Frame(18);  // past the end at 0.45 s
    EXPECT_FALSE(hero->IsInAction());
}

TEST_F(PlayerCombatTest, ADodgeOpensItsWindowInsideTheClipAndNeedsNoTarget) {
    StartFighting();
    hero->PlayerOnLevelPoint(true);  // no enemy: the hero waits in Idle
    hero->StartDodgeAnimation(true);
    EXPECT_TRUE(hero->IsInAction());
    EXPECT_TRUE(animator->IsTriggerSet("LeftDodgeTrigger"));
    Frame(3);  // 0.05 s
    EXPECT_FALSE(hero->IsInDodge());
    Frame(9);  // 0.2 s: inside the window (0.1 to 0.4 s)
    EXPECT_TRUE(hero->IsInDodge());
    Frame(15);  // 0.45 s
    EXPECT_FALSE(hero->IsInDodge());
    EXPECT_TRUE(hero->IsInAction());
    Frame(9);  // 0.6 s: the clip's end
    EXPECT_FALSE(hero->IsInAction());
}

// A dodge clip that never reaches the end of its window must not leave the hero immune to blows.
TEST_F(PlayerCombatTest, ADodgeCutShortClosesItsWindow) {
    AddEnemy({0, 0, 30.0f}, 10.0f);
    StartFighting();
    struct Case {
        const char* name;
        std::function<void()> cut;
        WarriorState state;
    };
    const Case cases[] = {
        {"the dodge clip's end without its window's end", [&] { listener->OnDodgeAnimationEndEvent(); },
         WarriorState::Idle},
        {"an arrow's hit reaction", [&] { hero->TakeDamage(1.0f, false); }, WarriorState::Idle},
        {"an attack", [&] {
             hero->CurrentAttackedTarget(enemies.back());
             hero->StartAttackAnimation(true);
         },
         WarriorState::Idle},
        {"a pause", [&] { battle->SetPause(PauseType::ChestOpen, true); }, WarriorState::Stop},
        {"death", [&] { hero->TakeDamage(1000.0f, false); }, WarriorState::Dead},
    };
    for (const Case& c : cases) {
        listener->OnDodgeStartEvent();
        ASSERT_TRUE(hero->IsInDodge()) << c.name;
        c.cut();
        EXPECT_FALSE(hero->IsInDodge()) << c.name;
        EXPECT_EQ(hero->CurrentState(), c.state) << c.name;
        if (c.state == WarriorState::Stop) battle->SetPause(PauseType::ChestOpen, false);
    }
}

TEST_F(PlayerCombatTest, TheDeathClipsEndRaisesDieAnimationCompleteWithTheHero) {
    StartFighting();
    std::vector<IDamagable*> done;
    hero->OnDieAnimationComplete.Add(&done, [&](IDamagable* who) { done.push_back(who); });
    listener->OnDieAnimationEndEvent();
    EXPECT_THAT(done, ElementsAre(static_cast<IDamagable*>(hero)));
    EXPECT_TRUE(HasInfo(">>> OnDieAnimationCompleteHandler"));
}

}  // namespace
