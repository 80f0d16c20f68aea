/*
 * Places one enemy near the hero, advances the engine frame by frame and checks which state the
 * enemy chooses, when it attacks and what its animator and agent show. Tests make the enemy with
 * At, then move or kill the hero, or pause the enemy, and read the result after a counted number
 * of frames. Waiting times are counted in frames: 20 make 2.5 s, so one lasts 0.125 s. Attacks
 * from all enemies of a test land in the one attacks list, which is not cleared between them.
 */
#include "support/EnemyScene.h"

#include <cmath>
#include <limits>

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

class WarriorStatesTest : public EnemyScene {
protected:
    // An enemy at distance d along +x from the hero at the origin; AttackSpeed 0 gives 2.5 s
    // between attacks (20 frames).
    EnemyView* At(float d, bool ranged = false, float height = 0.0f) {
        EnemySetup setup;
        setup.stats = {{StatsType::Health, 50}, {StatsType::MeleeDamage, 2}, {StatsType::AttackSpeed, 0}};
        // The extra stat and the arrows go together, so a melee enemy has neither.
        if (ranged) setup.stats.emplace_back(StatsType::RangeDamage, 1.0f);
        setup.position = {d, height, 0.0f};
        setup.arrows = ranged;
        EnemyView* enemy = MakeEnemy(setup);
        // Subscribed before the enemy gets its first tick, so no attack is missed; true records a
        // blow, false a shot.
        enemy->OnStartAttackAnimation.Add(this, [this](bool isMelee) { attacks.push_back(isMelee); });
        return enemy;
    }
    void Ticks(int n) { E().RunFrames(n); }

    std::vector<bool> attacks;  // isMelee of every attack started
};

}  // namespace

// Each limit is tested at its exact value and one float step above it, which shows that the limits
// are inclusive.
TEST_F(WarriorStatesTest, IdleDecidesOnItsFirstTickByTheThreeDistance) {
    struct Case {
        float d;
        bool ranged;
        float height;
        WarriorState expected;
    };
    const float pastM = std::nextafter(M, INF);
    const float pastR = std::nextafter(R, INF);
    const float pastS = std::nextafter(S, INF);
    // In the last case the enemy is 1.5 away along x and 1.5 up, about 2.12 in 3D, so it walks
    // instead of striking.
    for (Case c : {Case{M, false, 0, WarriorState::MeleeAttack}, Case{pastM, false, 0, WarriorState::MoveToEnemy},
                   Case{M, true, 0, WarriorState::MeleeAttack}, Case{R, true, 0, WarriorState::RangeAttack},
                   Case{pastR, true, 0, WarriorState::MoveToEnemy}, Case{R, false, 0, WarriorState::MoveToEnemy},
                   Case{S, false, 0, WarriorState::MoveToEnemy}, Case{pastS, false, 0, WarriorState::Idle},
                   // The enemy's own height counts: horizontally within reach, not in 3D.
                   Case{1.5f, false, 1.5f, WarriorState::MoveToEnemy}}) {
        EnemyView* enemy = At(c.d, c.ranged, c.height);
        E().Step();
        EXPECT_EQ(enemy->CurrentState(), c.expected) << c.d << (c.ranged ? " ranged" : "");
        // Only an idle enemy plays at its own random speed.
        const float speed = AnimatorOf(enemy)->speed();
        if (c.expected == WarriorState::Idle) {
            EXPECT_GE(speed, 0.8f);
            EXPECT_LE(speed, 1.2f);
        } else {
            EXPECT_EQ(speed, 1.0f);
        }
        // Removed so that the next case has a single enemy on the field.
        E().Destroy(enemy->gameObject());
    }
    EXPECT_TRUE(attacks.empty());  // the first tick only decides
}

TEST_F(WarriorStatesTest, AWalkingEnemyFollowsTheHeroUntilItIsInMeleeReach) {
    EnemyView* enemy = At(5);
    E().Step();
    ASSERT_EQ(enemy->CurrentState(), WarriorState::MoveToEnemy);
    EXPECT_TRUE(AnimatorOf(enemy)->IsInState("Move"));
    EXPECT_FALSE(AgentOf(enemy)->isStopped);

    // The hero moves after the walk has begun, so the destination must be refreshed on a walking
    // tick, not just on entry.
    PlaceHero({0, 0, 1});
    E().Step();
    EXPECT_EQ(AgentOf(enemy)->destination(), glm::vec3(0, 0, 1));
    // Capped at 40 frames (5 s), so an enemy that never arrives fails the test instead of hanging
    // it.
    for (int i = 0; i < 40 && enemy->CurrentState() == WarriorState::MoveToEnemy; ++i) E().Step();
    EXPECT_EQ(enemy->CurrentState(), WarriorState::MeleeAttack);
    EXPECT_LE(battle.GetDistanceToPlayer(enemy->transform().position()), M + 3.5f / 8.0f);
    EXPECT_TRUE(AgentOf(enemy)->isStopped);
    EXPECT_TRUE(HealthHolderOf(enemy)->activeSelf());
}

// The walking state checks in a different order from Idle: a ranged enemy 1.5 away starts shooting
// here, while Idle would pick melee for it.
TEST_F(WarriorStatesTest, AWalkingEnemyReactsToWhereTheHeroIsNowInItsOrder) {
    struct Case {
        float heroX;  // the enemy stands at 10
        bool ranged, heroDead;
        WarriorState expected;
    };
    // Distances are 10 minus heroX: -2 gives 12 and the walk goes on, -2.5 gives 12.5 and the
    // enemy gives up. A dead hero 5 away also ends the walk, though he is well within sight.
    for (Case c : {Case{-2, false, false, WarriorState::MoveToEnemy},  // exactly at sight
                   Case{-2.5f, false, false, WarriorState::Idle}, Case{5, false, true, WarriorState::Idle},
                   Case{2, true, false, WarriorState::RangeAttack}, Case{8.5f, true, false, WarriorState::RangeAttack},
                   Case{8.25f, false, false, WarriorState::MeleeAttack}}) {
        // The previous case may have moved or killed the hero; at distance 10 both kinds of enemy
        // start by walking.
        PlaceHero({0, 0, 0});
        hero->CurrentHealth(100);
        EnemyView* enemy = At(10, c.ranged);
        E().Step();
        ASSERT_EQ(enemy->CurrentState(), WarriorState::MoveToEnemy);
        PlaceHero({c.heroX, 0, 0});
        if (c.heroDead) hero->CurrentHealth(0);
        E().Step();
        EXPECT_EQ(enemy->CurrentState(), c.expected) << c.heroX;
        E().Destroy(enemy->gameObject());
    }
}

TEST_F(WarriorStatesTest, MeleeStrikesAtOnceThenStaysUntilItsCooldownRunsOutEvenIfTheHeroLeft) {
    EnemyView* enemy = At(M);
    E().Step();
    ASSERT_EQ(enemy->CurrentState(), WarriorState::MeleeAttack);
    // The first step only chose melee; the blow falls on the state's own first tick.
    E().Step();
    EXPECT_EQ(attacks, std::vector<bool>{true});
    EXPECT_TRUE(AnimatorOf(enemy)->IsInState("Attack"));

    PlaceHero({-20, 0, 0});
    // 19 frames are 2.375 s, just short of the cooldown, so the enemy stays in melee with the hero
    // far away.
    Ticks(19);
    EXPECT_EQ(enemy->CurrentState(), WarriorState::MeleeAttack);
    E().Step();  // 2.5 s after the blow
    EXPECT_EQ(enemy->CurrentState(), WarriorState::Idle);
    EXPECT_FALSE(HealthHolderOf(enemy)->activeSelf());

    // Its kept cooldown has run out: back in reach, it strikes on melee's first tick.
    PlaceHero({0, 0, 0});
    E().Step();
    ASSERT_EQ(enemy->CurrentState(), WarriorState::MeleeAttack);
    E().Step();
    EXPECT_EQ(attacks.size(), 2u);
}

// The cooldown counts only melee ticks: 8 before the pause and 12 after it make the 20 frames of
// 2.5 s.
TEST_F(WarriorStatesTest, AMeleeCooldownCutShortByAPauseGoesOnAfterIt) {
    EnemyView* enemy = At(1);
    Ticks(2);  // Idle, then melee's first blow
    ASSERT_EQ(attacks.size(), 1u);
    Ticks(8);  // 1 s of the 2.5 s
    enemy->DisableEnemy(true);
    // These 2 s would have finished the cooldown if it ran while the enemy is stopped.
    Ticks(16);
    enemy->DisableEnemy(false);
    // This tick is spent in Idle choosing melee and takes nothing off the remaining 1.5 s.
    E().Step();
    ASSERT_EQ(enemy->CurrentState(), WarriorState::MeleeAttack);
    Ticks(11);
    EXPECT_EQ(attacks.size(), 1u);
    E().Step();  // the remaining 1.5 s
    EXPECT_EQ(attacks.size(), 2u);
}

// Idle chooses by distance without asking whether the hero lives, and melee leaves at once when he
// is dead, so the two states alternate each tick.
TEST_F(WarriorStatesTest, WithTheHeroDeadInReachTheEnemyComesAndGoesWithoutAttacking) {
    EnemyView* enemy = At(1, true);
    hero->CurrentHealth(0);
    std::vector<WarriorState> seen;
    for (int i = 0; i < 4; ++i) {
        E().Step();
        seen.push_back(enemy->CurrentState());
    }
    EXPECT_EQ(seen, (std::vector<WarriorState>{WarriorState::MeleeAttack, WarriorState::Idle, WarriorState::MeleeAttack,
                                               WarriorState::Idle}));
    EXPECT_TRUE(attacks.empty());
}

TEST_F(WarriorStatesTest, ARangedEnemyShootsOnItsFirstTickThenEveryCooldownAndSwitchesToMeleeUpClose) {
    EnemyView* enemy = At(5, true);
    E().Step();
    ASSERT_EQ(enemy->CurrentState(), WarriorState::RangeAttack);
    EXPECT_TRUE(AgentOf(enemy)->isStopped);
    E().Step();
    EXPECT_EQ(attacks, std::vector<bool>{false});
    Ticks(19);
    EXPECT_EQ(attacks.size(), 1u);
    E().Step();
    EXPECT_EQ(attacks, (std::vector<bool>{false, false}));

    PlaceHero({3.5f, 0, 0});  // 1.5 away
    E().Step();
    EXPECT_EQ(enemy->CurrentState(), WarriorState::MeleeAttack);
    // The blow comes two frames after the last shot, so the cooldown of shooting does not hold
    // melee back.
    E().Step();
    EXPECT_EQ(attacks, (std::vector<bool>{false, false, true}));
}

// Both ways out lead to Idle, even when the hero is just 0.5 too far and could be walked to; Idle
// makes that choice on a later tick.
TEST_F(WarriorStatesTest, ARangedEnemyGivesUpWhenTheHeroIsOutOfReachOrDead) {
    for (bool dead : {false, true}) {
        PlaceHero({0, 0, 0});
        hero->CurrentHealth(100);
        EnemyView* enemy = At(R, true);
        // One tick to choose the ranged state and one to run it.
        Ticks(2);
        ASSERT_EQ(enemy->CurrentState(), WarriorState::RangeAttack);
        if (dead)
            hero->CurrentHealth(0);
        else
            PlaceHero({-0.5f, 0, 0});
        E().Step();
        EXPECT_EQ(enemy->CurrentState(), WarriorState::Idle);
        E().Destroy(enemy->gameObject());
    }
}

TEST_F(WarriorStatesTest, APauseStopsEveryLivingStateAndTheResumeSendsItToIdle) {
    for (float d : {5.0f, 1.0f, 10.0f}) {  // ranged, melee, walking
        EnemyView* enemy = At(d, true);
        Ticks(2);
        enemy->DisableEnemy(true);
        // The state changes inside the call, with no frame in between.
        EXPECT_EQ(enemy->CurrentState(), WarriorState::Stop);
        EXPECT_TRUE(AnimatorOf(enemy)->IsTriggerSet("StopTrigger"));
        EXPECT_TRUE(AgentOf(enemy)->isStopped);
        EXPECT_EQ(AnimatorOf(enemy)->speed(), 1.0f);
        // The list still holds the attacks of earlier enemies in this loop, so the count is
        // compared with itself.
        const std::size_t before = attacks.size();
        // 30 frames are 3.75 s, longer than the cooldown, so an enemy still at work would have
        // attacked.
        Ticks(30);  // the hero stays in reach; a stopped enemy does nothing
        EXPECT_EQ(enemy->CurrentState(), WarriorState::Stop);
        EXPECT_EQ(attacks.size(), before);

        enemy->DisableEnemy(false);
        EXPECT_EQ(enemy->CurrentState(), WarriorState::Idle);
        EXPECT_TRUE(AnimatorOf(enemy)->IsTriggerSet("IdleTrigger"));
        const float speed = AnimatorOf(enemy)->speed();
        EXPECT_GE(speed, 0.8f);
        EXPECT_LE(speed, 1.2f);
        // Entering Idle picks a random speed, so an unchanged speed shows that the state was not
        // entered again.
        enemy->DisableEnemy(false);  // already idle: nothing changes, the speed stays
        EXPECT_EQ(AnimatorOf(enemy)->speed(), speed);
        E().Destroy(enemy->gameObject());
    }
}
