/*
 * Drives a single enemy through its life against a hero: start-up, blows taken and dealt, arrows,
 * death, disappearance and loot. Each test describes an enemy to the scene fixture and steps the
 * engine once, because the stats are built at start-up and not at creation. Watch then records the
 * enemy's events in the fixture's counters, and Run lets clips, flights and delays pass. Tests
 * that depend on chance install their own random generator and remove it again before it goes out
 * of scope.
 */
#include "BattleField/FlyDamageInfo.h"
#include "GameCore/Stats/EquipmentData.h"
#include "engine/math/Math.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "support/EnemyScene.h"

#include <glm/geometric.hpp>

namespace {

class EnemyViewTest : public EnemyScene {
protected:
    // Counts the enemy's events.
    void Watch(EnemyView* enemy) {
        enemy->OnDie.Add(this, [this](IDamagable*) { ++died; });
        enemy->OnDamageTaken.Add(this, [this](float damage, bool) { taken.push_back(damage); });
        enemy->OnDieAnimationComplete.Add(this, [this](IDamagable*) { ++disappeared; });
        enemy->OnEndAttackAnimation.Add(this, [this] { ++attackEnds; });
    }
    // Texts of the damage numbers now on show, in child order. Numbers given back to the pool stay
    // under its content as inactive children, so they are skipped.
    std::vector<std::string> ShownNumbers() const {
        std::vector<std::string> out;
        for (eng::Transform* t : damageNumbers->Content()->children())
            if (t->gameObject()->activeSelf())
                out.push_back(t->gameObject()->GetComponentInChildren<eng::Text>()->text);
        return out;
    }
    // A generator whose first whole-number draw in [0, 100) is at least (or below) 75.
    static uint32_t SeedWhoseFirstRollIs(bool drop) {
        for (uint32_t seed = 1;; ++seed) {
            eng::Random r(seed);
            // Returns the seed and not the generator, whose first draw is now spent. The caller
            // builds a new one from the seed and gets the same first roll.
            if ((r.Range(0, 100) >= 75) == drop) return seed;
        }
    }

    int died = 0;
    int disappeared = 0;
    int attackEnds = 0;
    std::vector<float> taken;
};

}  // namespace

TEST_F(EnemyViewTest, StartUpBuildsTheStatTableFromTheEnemysRows) {
    // Duplicate rows: the last wins; missing stats are 0.
    auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 10}, {StatsType::Health, 30}, {StatsType::Armor, 2}}});
    EXPECT_EQ(enemy->MaxHealth(), 0.0f);  // nothing before start-up
    E().Step();
    EXPECT_EQ(enemy->MaxHealth(), 30.0f);
    EXPECT_EQ(enemy->CurrentHealth(), 30.0f);
    EXPECT_EQ(enemy->Stats().GetStat(StatsType::Armor)->Value(), 2.0f);
    EXPECT_EQ(enemy->Stats().GetStat(StatsType::RangeDamage)->Value(), 0.0f);
    // Follows from the missing RangeDamage row, which counts as 0.
    EXPECT_FALSE(enemy->IsHaveRangeAttack());
    EXPECT_FALSE(HealthHolderOf(enemy)->activeSelf());
    EXPECT_FALSE(AgentOf(enemy)->updateRotation);
    EXPECT_EQ(enemy->CurrentState(), WarriorState::Idle);
}

TEST_F(EnemyViewTest, AttackCooldownAndRangedAttackFollowTheStats) {
    struct Case {
        float attackSpeed, cooldown;
    };
    // The rows fit 2.5 * (1 - speed) with the speed held between -2 and 0.75: a speed of 2 counts
    // as 0.75 and gives 2.5 * 0.25 = 0.625, and -3 counts as -2 and gives 2.5 * 3 = 7.5.
    for (Case c : {Case{-3, 7.5f}, Case{-2, 7.5f}, Case{0, 2.5f}, Case{0.75f, 0.625f}, Case{2, 0.625f}}) {
        auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 1}, {StatsType::AttackSpeed, c.attackSpeed}}});
        E().Step();
        EXPECT_FLOAT_EQ(enemy->AttackCooldown(), c.cooldown) << c.attackSpeed;
    }
    // Anything above zero makes a ranged attacker, however small.
    for (float range : {0.0f, 0.001f}) {
        auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 1}, {StatsType::RangeDamage, range}}});
        E().Step();
        EXPECT_EQ(enemy->IsHaveRangeAttack(), range > 0.0f);
    }
}

TEST_F(EnemyViewTest, ArmourTakesItsValueOffButAtLeastAQuarterOfEveryBlowLands) {
    struct Case {
        float armor, damage, dealt;
    };
    // The damage dealt is the larger of damage minus armour and a quarter of the damage. Armour 9
    // would leave 1 of 10, so 2.5 lands; 7.5 is the point where both rules agree; negative armour
    // adds to the blow, 10 + 2 = 12.
    for (Case c : {Case{4, 10, 6}, Case{9, 10, 2.5f}, Case{7.5f, 10, 2.5f}, Case{-2, 10, 12}, Case{0, 0.4f, 0.4f}}) {
        auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 100}, {StatsType::Armor, c.armor}}});
        E().Step();
        Watch(enemy);
        // The list belongs to the fixture and would otherwise still hold the previous case's blow.
        taken.clear();
        enemy->TakeDamage(c.damage, true);
        EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 100 - c.dealt) << c.armor;
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_FLOAT_EQ(taken[0], c.dealt);
    }
    // Each blow showed its white number, the smallest as "1".
    EXPECT_EQ(ShownNumbers(), (std::vector<std::string>{"6", "2", "2", "12", "1"}));
}

TEST_F(EnemyViewTest, ADamageNumberRisesFromAboveTheEnemyAndGoesBackToThePool) {
    auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 100}}, .position = {3, 1, 4}});
    E().Step();
    enemy->TakeDamage(5, true);
    ASSERT_EQ(damageNumbers->CountInstances(), 1);
    // The pointer is still good after the number has gone back, since the pool deactivates the
    // object instead of destroying it.
    auto* number = damageNumbers->Content()->GetChild(0)->gameObject();
    EXPECT_EQ(number->transform().position(), glm::vec3(3, 3, 4));
    EXPECT_EQ(number->GetComponentInChildren<eng::Text>()->color, (eng::Color{1, 1, 1, 1}));
    Run(1.0f);
    EXPECT_EQ(number->transform().position(), glm::vec3(3, 5.5f, 4));  // the body point, at height 0
    EXPECT_EQ(damageNumbers->CountInstances(), 0);
    EXPECT_FALSE(number->activeSelf());
}

TEST_F(EnemyViewTest, AKillingBlowDiesOnceFlingingTheRagdollAndStoppingTheAgent) {
    // A fixed seed makes the fling repeatable. The generator lives on the stack, so it has to be
    // uninstalled at the end of the test.
    eng::Random rng(7);
    eng::SetCurrentRandom(&rng);
    // This local keeps the template alive; the enemy is handed just a raw pointer to it.
    auto particle = eng::Template::Make("Dust", [] { return eng::Engine::Current().CreateObject("Dust"); });
    auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 10}}, .position = {0, 0, 20}, .parts = 2,
                             .boneParticle = particle.get()});
    E().Step();
    Watch(enemy);
    // Collected before the death, to compare each part with its loose copy afterwards.
    std::vector<eng::SceneObject*> parts;
    for (eng::Transform* t : enemy->transform().Find("Body")->children()) parts.push_back(t->gameObject());

    enemy->TakeDamage(4, true);
    EXPECT_EQ(died, 0);
    enemy->TakeDamage(6, true);  // exactly to 0: dead
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(enemy->CurrentState(), WarriorState::Dead);
    EXPECT_FALSE(AgentOf(enemy)->enabled());
    EXPECT_TRUE(AnimatorOf(enemy)->IsTriggerSet("DieTrigger"));

    // A dead enemy takes no more blows: no event, no number, no second death.
    enemy->TakeDamage(50, true);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 0.0f);

    // The parts are hidden, so every sprite updater still shown is a loose copy's.
    auto loose = E().FindObjectsOfType<CharacterSpriteUpdater>();
    ASSERT_EQ(loose.size(), 2u);
    // Copies and parts are paired by index, which relies on the search returning the copies in the
    // order of the parts.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_FALSE(parts[i]->activeSelf());
        eng::SceneObject* copy = loose[i]->gameObject();
        EXPECT_TRUE(loose[i]->isLookAtCameraMode());
        EXPECT_EQ(copy->transform().parent(), nullptr);
        EXPECT_EQ(copy->transform().position(), parts[i]->transform().position());
        EXPECT_EQ(copy->transform().localScale(), parts[i]->transform().localScale() * 1.3f);
        auto* body = copy->GetComponent<eng::Rigidbody>();
        EXPECT_FALSE(body->isKinematic());
        // An impulse of 4 to 8 on a unit mass, within 45 degrees of up-and-forward, and a spin.
        const float speed = glm::length(body->velocity);
        EXPECT_GE(speed, 4.0f);
        EXPECT_LE(speed, 8.0f);
        EXPECT_LE(eng::Angle(body->velocity, {0, 1, 2}), 45.0f + 1e-3f);
        EXPECT_GT(glm::length(body->angularVelocity), 0.0f);
    }
    // One body for each copy and no others in the scene.
    EXPECT_EQ(E().FindObjectsOfType<eng::Rigidbody>().size(), 2u);

    // Stops just short of 3 s, when the copies and the dust must still exist; the next 0.25 s
    // crosses that limit.
    Run(2.875f);
    EXPECT_EQ(E().FindObjectsOfType<CharacterSpriteUpdater>().size(), 2u);
    EXPECT_NE(E().Find("Dust"), nullptr);
    Run(0.25f);  // 3 s after the death the copies and effects are gone
    EXPECT_TRUE(E().FindObjectsOfType<CharacterSpriteUpdater>().empty());
    EXPECT_EQ(E().Find("Dust"), nullptr);
    eng::SetCurrentRandom(nullptr);
}

TEST_F(EnemyViewTest, ABlowLandsWhileTheEnemyIsStoppedAndMayKillIt) {
    auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 10}}});
    E().Step();
    Watch(enemy);
    // Puts the enemy in the Stop state. A blow it survives must leave that state alone, while a
    // deadly one must replace it with Dead.
    enemy->DisableEnemy(true);
    enemy->TakeDamage(4, true);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 6);
    EXPECT_EQ(enemy->CurrentState(), WarriorState::Stop);
    enemy->TakeDamage(6, true);
    EXPECT_EQ(enemy->CurrentState(), WarriorState::Dead);
    EXPECT_EQ(died, 1);
}

TEST_F(EnemyViewTest, TheEnemyDisappearsOneUnscaledSecondAfterItsDeathClipEnds) {
    auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 5}}});
    E().Step();
    Watch(enemy);
    enemy->TakeDamage(5, true);
    Run(1.0f);  // the die clip (1 s) raises its end event through the listener
    E().time().timeScale = 0.25f;  // the disappearance runs on unscaled time
    // One frame short of the unscaled second. On scaled time the wait would take 4 s, and the
    // single step that follows would not finish it.
    Run(0.875f);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(disappeared, 0);
    E().Step();
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(disappeared, 1);

    // Shown again, it stays dead; nothing revives it.
    enemy->gameObject()->SetActive(true);
    Run(0.25f);
    EXPECT_EQ(enemy->CurrentState(), WarriorState::Dead);
    EXPECT_EQ(disappeared, 1);
}

TEST_F(EnemyViewTest, TheDisappearanceSkipsAnEnemyDestroyedMeanwhile) {
    auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 5}}});
    E().Step();
    Watch(enemy);
    enemy->TakeDamage(5, true);
    // Raised by hand, so the one-second wait is already pending when the enemy is destroyed.
    ListenerOf(enemy)->OnDieAnimationEndEvent();
    E().Destroy(enemy->gameObject());
    // Longer than the wait, so a callback that still ran would be counted or would log an error.
    Run(1.5f);
    EXPECT_EQ(disappeared, 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(EnemyViewTest, AMeleeBlowLandsAtTheClipsHitUnlessTheHeroDodges) {
    auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 5}, {StatsType::MeleeDamage, 7}}});
    E().Step();
    Watch(enemy);
    std::vector<bool> starts;
    enemy->OnStartAttackAnimation.Add(this, [&](bool isMelee) { starts.push_back(isMelee); });

    // The 999 is deliberately unlike the stat of 7, to show which of them is dealt: 100 - 7 = 93.
    enemy->StartAttackAnimation(heroView->BodyPosition(), 999, true);
    EXPECT_EQ(starts, std::vector<bool>{true});
    EXPECT_TRUE(AnimatorOf(enemy)->IsTriggerSet("AttackTrigger"));
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 100);
    Run(0.5f);  // the hit at 0.3 s into the clip: the stat, not the argument, is dealt
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 93);
    Run(0.25f);
    EXPECT_EQ(attackEnds, 1);

    hero->IsInDodge(true);
    // Calls the clip's hit event directly, so the dodge is tested without playing another attack.
    ListenerOf(enemy)->OnHitEvent();
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 93);
    hero->IsInDodge(false);

    enemy->TakeDamage(5, true);
    ListenerOf(enemy)->OnHitEvent();  // a dead enemy's blow does not land
    enemy->StartAttackAnimation(heroView->BodyPosition(), 7, true);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 93);
    // The attack begun after the death raised no start event, so the count stays at the first one.
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(EnemyViewTest, AnArrowFliesAnArcFromTheShootPointAndHitsTheHeroEvenAfterItsShooterDied) {
    auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 5}, {StatsType::RangeDamage, 6}},
                             .position = {0, 0, 6}, .arrows = true});
    E().Step();
    Watch(enemy);
    PlaceHero({0, 0, 0});
    int completed = 0;
    // The damage argument is 0, so the 6 points the hero loses later must come from the
    // RangeDamage stat.
    enemy->StartAttackAnimation(heroView->BodyPosition(), 0, false, [&] { ++completed; });
    EXPECT_TRUE(AnimatorOf(enemy)->IsTriggerSet("RangeAttackTrigger"));
    ComponentPoolFactory* arrows = ArrowsOf(enemy);
    ASSERT_EQ(arrows->CountInstances(), 1);
    eng::Transform* arrow = &E().Find("Arrow")->transform();
    EXPECT_EQ(arrow->position(), glm::vec3(0, 1.5f, 6));

    enemy->TakeDamage(5, true);  // the shooter dies; the arrow flies on
    Run(0.375f);
    // Halfway along the curve through the arc's top point, (0, 4.75, 3).
    EXPECT_NEAR(arrow->position().z, 3.0f, 0.3f);
    // A straight flight from height 1.5 to 2 would be at 1.75 here, so a height above 4 proves the
    // arc.
    EXPECT_GT(arrow->position().y, 4.0f);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 100);

    Run(0.375f);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 94);  // no dodge test for arrows
    EXPECT_EQ(arrows->CountInstances(), 0);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    // The arrow went back to the pool where it ended, 2 above the hero's position, and not at the
    // shoot point.
    EXPECT_EQ(arrow->position(), glm::vec3(0, 2, 0));
    EXPECT_EQ(attackEnds, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(EnemyViewTest, DestroyingAnEnemyThatNeverStartedIsHarmless) {
    auto* fresh = MakeEnemy({});
    auto* inactive = MakeEnemy({});
    inactive->gameObject()->SetActive(false);
    // Neither enemy has started: one has not seen a frame yet, the other was deactivated first.
    // Destroying them must therefore not remove a tick listener they never added.
    const int ticks = timer.OnTick.Count();
    E().Destroy(fresh->gameObject());
    E().Destroy(inactive->gameObject());
    E().Step();
    EXPECT_EQ(timer.OnTick.Count(), ticks);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(EnemyViewTest, DestroyingAStartedEnemyLeavesTheTimerAndTheClipEvents) {
    auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 5}, {StatsType::MeleeDamage, 7}}});
    // Counted before the step, because it is start-up that subscribes the enemy to the timer.
    const int ticks = timer.OnTick.Count();
    E().Step();
    EXPECT_EQ(timer.OnTick.Count(), ticks + 1);
    auto* listener = ListenerOf(enemy);
    E().Destroy(enemy->gameObject());
    EXPECT_EQ(timer.OnTick.Count(), ticks);
    EXPECT_EQ(timer.OnFixedTick.Count(), 0);
    EXPECT_EQ(listener->OnHit.Count(), 0);
    EXPECT_EQ(listener->OnDieAnimationEnd.Count(), 0);
}

TEST_F(EnemyViewTest, ADeactivatedEnemyKeepsItsStateUntilShownAgain) {
    auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 5}}, .position = {10, 0, 0}});
    E().Step();
    EXPECT_EQ(enemy->CurrentState(), WarriorState::MoveToEnemy);
    enemy->gameObject()->SetActive(false);
    PlaceHero({100, 0, 0});  // out of sight, but nobody looks
    Run(0.5f);
    EXPECT_EQ(enemy->CurrentState(), WarriorState::MoveToEnemy);
    enemy->gameObject()->SetActive(true);
    // The first frame after reactivation looks for the hero again, now 100 away, and falls back to
    // Idle.
    E().Step();
    EXPECT_EQ(enemy->CurrentState(), WarriorState::Idle);
}

TEST_F(EnemyViewTest, TheLootRollDropsOneKillInFourFromTheStagesOrdinaryRows) {
    save.LocationIndex = 2;
    save.StageIndex = 3;
    // Just the Torch row fits: the Axe has the right location and stage but is Rare, and the Mace
    // belongs to location 1. The row's last number ends up in the item's id, "Torch_2".
    config.SetLevelDropData({{2, 3, PoolType::Rare, EquipmentType::Axe, 5},
                             {2, 3, PoolType::Ordinary, EquipmentType::Torch, 2},
                             {1, 3, PoolType::Ordinary, EquipmentType::Mace, 1}});
    auto* enemy = MakeEnemy({});
    E().Step();

    // Each roll gets a new generator, since the seed fixes the first draw alone. Rolls of 75 to 99
    // drop, 25 out of 100.
    eng::Random noDrop(SeedWhoseFirstRollIs(false));
    eng::SetCurrentRandom(&noDrop);
    enemy->DropLoot();
    EXPECT_EQ(enemy->LootData(), nullptr);

    eng::Random drop(SeedWhoseFirstRollIs(true));
    eng::SetCurrentRandom(&drop);
    enemy->DropLoot();
    ASSERT_NE(enemy->LootData(), nullptr);
    EXPECT_EQ(enemy->LootData()->Id(), "Torch_2");
    EXPECT_EQ(enemy->LootData()->CurrentMergeProgress(), 0);
    eng::SetCurrentRandom(nullptr);
}

TEST_F(EnemyViewTest, AKillWithNoDropRowForTheStageStillCompletesTheDeath) {
    save.LocationIndex = 9;  // the drop table has nothing here
    auto* enemy = MakeEnemy({.stats = {{StatsType::Health, 5}}});
    E().Step();
    Watch(enemy);
    // Forces the roll to succeed, otherwise the empty drop table might never be consulted.
    eng::Random drop(SeedWhoseFirstRollIs(true));
    eng::SetCurrentRandom(&drop);
    enemy->TakeDamage(5, true);
    eng::SetCurrentRandom(nullptr);

    EXPECT_EQ(died, 1);
    EXPECT_EQ(enemy->CurrentState(), WarriorState::Dead);
    EXPECT_FALSE(AgentOf(enemy)->enabled());
    EXPECT_EQ(enemy->LootData(), nullptr);
    // Comparing the whole list also proves that the missing row is logged once and that nothing
    // else went wrong during the death.
    EXPECT_EQ(log.Texts(eng::LogLevel::Error), std::vector<std::string>{"No ordinary loot rows for location 9 stage 1"});
}
