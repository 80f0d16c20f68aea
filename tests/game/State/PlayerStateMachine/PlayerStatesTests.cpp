#include "State/PlayerStateMachine/PlayerStateIdle.h"
#include "State/PlayerStateMachine/PlayerStateMoveToEnemy.h"
#include "State/PlayerStateMachine/PlayerStateMoveToLevelEnd.h"
#include "State/PlayerStateMachine/PlayerStateRangeAttack.h"

#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/Windows/BattleWindow/BattleWindowMediator.h"
#include "content/BattleWindowTemplate.h"
#include "engine/math/Math.h"
#include "support/HeroScene.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

namespace {

using ::testing::ElementsAre;

class PlayerStatesTest : public HeroTest {
protected:
    // Torch_1 (ranged 3) in the left hand instead of the sword.
    void GiveRangedAttack(const char* torch = "Torch_1") {
        save.PlayerEquipments.Set(EquipmentSlot::ArmL, EquipmentSaveData(torch, 0));
    }
    // The battle runs and the hero has just entered Idle.
    void StartFighting() {
        Start();
        Resume();
        ASSERT_EQ(hero->CurrentState(), WarriorState::Idle);
    }
    // Sends the hero through Stop back into Idle and lets Idle choose (its second tick).
    void ChooseAgain() {
        battle->SetPause(PauseType::ChestOpen, true);
        battle->SetPause(PauseType::ChestOpen, false);
        Frame(2);
    }
    // One physics step per frame, of an exactly representable length.
    void UseEighthSecondSteps() {
        E().time().frameStep = 0.125f;
        E().time().fixedDeltaTime = 0.125f;
    }
    void PlaceHero(const glm::vec3& p) { heroObject->transform().SetPosition(p); }
    int Count(eng::LogLevel level, const std::string& text) const {
        int n = 0;
        for (auto& line : log.Lines())
            if (line.level == level && line.text == text) ++n;
        return n;
    }
};

TEST_F(PlayerStatesTest, IdleDecidesOnItsSecondTick) {
    EnemyView* enemy = AddEnemy({0, 0, 1.0f}, 10.0f);
    StartFighting();
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::Idle);
    EXPECT_EQ(hero->CurrentAttackedTarget(), nullptr);
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::MeleeAttack);
    EXPECT_EQ(hero->CurrentAttackedTarget(), enemy);
    // The first-person facing turned to the enemy straight ahead, and is reset when melee ends.
    EXPECT_NEAR(glm::length(facing->transform().forward() - glm::vec3(0, 0, 1)), 0.0f, 1e-4f);
    battle->SetPause(PauseType::InventoryOpen, true);
    EXPECT_EQ(hero->CurrentState(), WarriorState::Stop);
    EXPECT_EQ(hero->CurrentAttackedTarget(), enemy);  // a pause keeps the target
}

// Idle measures in 3D from the hero's ground point; every comparison is strict.
TEST_F(PlayerStatesTest, IdleChoosesByDistanceWithStrictBoundaries) {
    struct Case {
        glm::vec3 enemy;
        bool ranged;
        WarriorState expected;
    };
    const Case cases[] = {
        {{0, 0, 1.99f}, false, WarriorState::MeleeAttack},
        {{0, 0, M}, false, WarriorState::MoveToEnemy},       // exactly melee reach: not melee
        {{0, 1.5f, 1.5f}, false, WarriorState::MoveToEnemy},  // 1.5 ahead but 2.12 away in 3D
        {{0, 0, 11.99f}, false, WarriorState::MoveToEnemy},
        {{0, 0, S}, false, WarriorState::MoveToLevelEnd},     // exactly sight: walks on
        {{0, 0, M}, true, WarriorState::RangeAttack},
        {{0, 0, 7.99f}, true, WarriorState::RangeAttack},
        {{0, 0, R}, true, WarriorState::MoveToEnemy},
    };
    EnemyView* enemy = AddEnemy({0, 0, 30.0f}, 10.0f);
    StartFighting();
    for (bool ranged : {false, true}) {
        if (ranged) hero->SetEquipment(std::make_shared<EquipmentData>("Torch_1", 0), EquipmentSlot::ArmL);
        ASSERT_EQ(hero->IsHaveRangeAttack(), ranged);
        for (const Case& c : cases) {
            if (c.ranged != ranged) continue;
            enemy->transform().SetPosition(c.enemy);
            ChooseAgain();
            EXPECT_EQ(hero->CurrentState(), c.expected) << "enemy at y " << c.enemy.y << " z " << c.enemy.z;
            if (c.expected != WarriorState::MoveToLevelEnd) {
                EXPECT_EQ(hero->CurrentAttackedTarget(), enemy);
            }
        }
    }
}

TEST_F(PlayerStatesTest, RangedDamageOfATenthOfAHundredthIsNoRangedAttack) {
    GiveRangedAttack("Torch_2");
    AddEnemy({0, 0, 5.0f}, 10.0f);
    StartFighting();
    EXPECT_FALSE(hero->IsHaveRangeAttack());
    Frame(2);
    EXPECT_EQ(hero->CurrentState(), WarriorState::MoveToEnemy);
    PlaceHero({0, 0, 1.0f});  // 4 away: inside R, still no shooting
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::MoveToEnemy);
}

TEST_F(PlayerStatesTest, IdleWithoutLivingEnemiesWalksOnUnlessAtAStagePoint) {
    AddEnemy({0, 0, 1.0f}, 0.0f);  // dead enemies are no targets
    StartFighting();
    hero->PlayerOnLevelPoint(true);
    Frame(5);
    EXPECT_EQ(hero->CurrentState(), WarriorState::Idle);
    hero->PlayerOnLevelPoint(false);
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::MoveToLevelEnd);
    EXPECT_EQ(hero->CurrentAttackedTarget(), nullptr);
}

// The walking distance runs to the target's ground point, so the target's height plays no part.
TEST_F(PlayerStatesTest, MoveToEnemyTurnsToMeleeOnceTheWalkingDistanceIsBelowReach) {
    EnemyView* enemy = AddEnemy({0, 3.0f, 10.0f}, 10.0f);
    StartFighting();
    Frame(2);
    ASSERT_EQ(hero->CurrentState(), WarriorState::MoveToEnemy);
    ASSERT_EQ(hero->CurrentAttackedTarget(), enemy);
    PlaceHero({0, 0, 8.0f});  // exactly M from the ground point
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::MoveToEnemy);
    PlaceHero({0, 0, 8.01f});
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::MeleeAttack);
}

// The target is kept by a handle that reads none once its object is destroyed.
TEST_F(PlayerStatesTest, ADestroyedTargetSendsTheWalkingOrShootingHeroBackToChoose) {
    UseEighthSecondSteps();
    GiveRangedAttack();
    EnemyView* shot = AddEnemy({0, 0, 6.0f}, 10.0f);
    EnemyView* walkedTo = AddEnemy({0, 0, 11.0f}, 10.0f);
    StartFighting();
    Frame(2);
    ASSERT_EQ(hero->CurrentState(), WarriorState::RangeAttack);
    E().Destroy(shot->gameObject());
    EXPECT_EQ(hero->CurrentAttackedTarget(), nullptr);
    Frame(2);  // the ranged state's physics step gives up, then Idle ticks twice
    EXPECT_EQ(hero->CurrentState(), WarriorState::MoveToEnemy);
    ASSERT_EQ(hero->CurrentAttackedTarget(), walkedTo);
    E().Destroy(walkedTo->gameObject());
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::Idle);
}

TEST_F(PlayerStatesTest, MoveToEnemyWalksTheAgentToTheTarget) {
    AddEnemy({0, 0, 10.0f}, 10.0f);
    StartFighting();
    agent->speed = 6.0f;
    Frame(2);
    ASSERT_EQ(hero->CurrentState(), WarriorState::MoveToEnemy);
    EXPECT_FALSE(agent->isStopped);
    Frame(90);  // 0.1 units a frame: reach after about 80 frames, then the melee state stops the agent
    EXPECT_EQ(hero->CurrentState(), WarriorState::MeleeAttack);
    EXPECT_TRUE(agent->isStopped);
    EXPECT_GT(heroObject->transform().position().z, 10.0f - M);
    EXPECT_LT(heroObject->transform().position().z, 10.0f - M + 0.11f);
}

TEST_F(PlayerStatesTest, MoveToEnemyChecksTheWalkingClipOnceOnItsNinthTick) {
    AddEnemy({0, 0, 10.0f}, 10.0f);
    StartFighting();
    Frame(2);
    ASSERT_EQ(hero->CurrentState(), WarriorState::MoveToEnemy);  // the first of its ticks comes next frame
    Frame(2);
    ASSERT_EQ(animator->CurrentStateName(), "Move");
    animator->SetTrigger("StopTrigger");  // the walking clip cut by something else
    Frame(6);                             // ticks 1 to 8
    EXPECT_EQ(Count(eng::LogLevel::Error, "Invalid switch to move animation"), 0);
    Frame();  // tick 9
    EXPECT_EQ(Count(eng::LogLevel::Error, "Invalid switch to move animation"), 1);
    EXPECT_TRUE(animator->IsTriggerSet("MoveTrigger") || animator->CurrentStateName() == "Move");
    Frame(20);
    EXPECT_EQ(Count(eng::LogLevel::Error, "Invalid switch to move animation"), 1);
    EXPECT_EQ(animator->CurrentStateName(), "Move");
}

TEST_F(PlayerStatesTest, MoveToEnemyOnTheMoveClipLogsNothing) {
    AddEnemy({0, 0, 10.0f}, 10.0f);
    StartFighting();
    Frame(30);
    EXPECT_EQ(hero->CurrentState(), WarriorState::MoveToEnemy);
    EXPECT_EQ(Count(eng::LogLevel::Error, "Invalid switch to move animation"), 0);
}

TEST_F(PlayerStatesTest, MoveToLevelEndStopsWithinOneOfTheEndPointThenReportsArrival) {
    StartFighting();
    hero->OnTargetPositionReached.Remove(battle, &BattleManager::OnStageEndReachedHandler);
    std::vector<std::string> seen;
    hero->OnTargetPositionReached.Add(&seen, [&] {
        seen.push_back(std::string("reached in ") + ToString(hero->CurrentState()) +
                       (hero->PlayerOnLevelPoint() ? " at the point" : ""));
    });
    Frame(2);
    ASSERT_EQ(hero->CurrentState(), WarriorState::MoveToLevelEnd);
    Frame();  // its first tick
    EXPECT_EQ(agent->destination(), endPoint->transform().position());
    PlaceHero({0, 0, 49.0f});  // exactly 1 away
    Frame();
    EXPECT_TRUE(seen.empty());
    PlaceHero({0, 0, 49.01f});
    Frame();
    EXPECT_THAT(seen, ElementsAre("reached in Stop at the point"));
    EXPECT_EQ(hero->CurrentState(), WarriorState::Stop);
}

// Sight is tested first: an enemy in melee reach still draws the hero to walk to it.
TEST_F(PlayerStatesTest, MoveToLevelEndTurnsToAnyEnemyInSight) {
    EnemyView* enemy = AddEnemy({0, 0, 30.0f}, 10.0f);
    StartFighting();
    Frame(2);
    ASSERT_EQ(hero->CurrentState(), WarriorState::MoveToLevelEnd);
    enemy->transform().SetPosition({0, 0, S});
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::MoveToLevelEnd);
    enemy->transform().SetPosition({0, 0, 1.0f});
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::MoveToEnemy);
    EXPECT_EQ(hero->CurrentAttackedTarget(), enemy);
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::MeleeAttack);
}

// With a 0.125 s physics step the 0.5 s interval is exactly four steps.
TEST_F(PlayerStatesTest, RangeAttackStrikesOnItsFirstStepThenEveryHalfSecond) {
    UseEighthSecondSteps();
    GiveRangedAttack();
    AddEnemy({0, 0, 6.0f}, 1000.0f);
    StartFighting();
    std::vector<int> attackFrames;
    int frame = 0;
    hero->OnStartAttackAnimation.Add(&attackFrames, [&](bool isLeft) {
        EXPECT_FALSE(isLeft);
        attackFrames.push_back(frame);
    });
    for (frame = 1; frame <= 11; ++frame) Frame();
    // Idle chooses in frame 2; the machine's first physics step in RangeAttack is in frame 3.
    EXPECT_THAT(attackFrames, ElementsAre(3, 7, 11));
    EXPECT_EQ(hero->CurrentState(), WarriorState::RangeAttack);
    EXPECT_FALSE(agent->isStopped);  // the hero keeps walking while it shoots
}

TEST_F(PlayerStatesTest, RangeAttackGivesUpATargetBeyondReachWhenItsCooldownEnds) {
    UseEighthSecondSteps();
    GiveRangedAttack();
    EnemyView* enemy = AddEnemy({0, 0, 6.0f}, 1000.0f);
    StartFighting();
    Frame(3);  // first attack
    ASSERT_EQ(hero->CurrentState(), WarriorState::RangeAttack);
    // Raised and exactly R away on the ground: the give-up test is horizontal and strict.
    enemy->transform().SetPosition({0, 5.0f, R});
    Frame(4);  // second attack at the cooldown's end
    EXPECT_EQ(hero->CurrentState(), WarriorState::RangeAttack);
    enemy->transform().SetPosition({0, 0, R + 0.01f});
    Frame(3);
    EXPECT_EQ(hero->CurrentState(), WarriorState::RangeAttack);  // cooldown still running
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::Idle);
    EXPECT_EQ(hero->CurrentAttackedTarget(), nullptr);
    Frame(2);  // Idle chooses again: walk to the same enemy
    EXPECT_EQ(hero->CurrentState(), WarriorState::MoveToEnemy);
    EXPECT_EQ(hero->CurrentAttackedTarget(), enemy);
}

TEST_F(PlayerStatesTest, RangeAttackTurnsToMeleeWithinReach) {
    UseEighthSecondSteps();
    GiveRangedAttack();
    AddEnemy({0, 0, 6.0f}, 1000.0f);
    StartFighting();
    Frame(3);
    ASSERT_EQ(hero->CurrentState(), WarriorState::RangeAttack);
    PlaceHero({0, 0, 4.0f});  // exactly M
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::RangeAttack);
    PlaceHero({0, 0, 4.01f});
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::MeleeAttack);
}

TEST_F(PlayerStatesTest, APauseStopsTheHeroOnceAndTheUnpauseWaitsATickBeforeChoosing) {
    AddEnemy({0, 0, 1.0f}, 10.0f);
    StartFighting();
    Frame(2);
    ASSERT_EQ(hero->CurrentState(), WarriorState::MeleeAttack);
    battle->SetPause(PauseType::InventoryOpen, true);
    EXPECT_EQ(hero->CurrentState(), WarriorState::Stop);
    EXPECT_TRUE(agent->isStopped);
    EXPECT_EQ(facing->transform().localRotation(), eng::IDENTITY_ROTATION);  // melee's exit
    Frame(3);
    battle->SetPause(PauseType::ChestOpen, true);  // already paused: no second stop
    EXPECT_EQ(Count(eng::LogLevel::Info, "State Stop"), 2);  // the start-up pause and this one

    battle->SetPause(PauseType::ChestOpen, false);
    battle->SetPause(PauseType::InventoryOpen, false);
    EXPECT_EQ(hero->CurrentState(), WarriorState::Idle);
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::Idle);
    Frame();
    EXPECT_EQ(hero->CurrentState(), WarriorState::MeleeAttack);
}

// Melee holds the battle window in place of the inventory HUD, whatever ends it; an inventory HUD
// that loot opened meanwhile is not doubled on the way out.
TEST_F(PlayerStatesTest, MeleeSwapsTheInventoryHudForTheBattleWindowWhileItLasts) {
    RegisterBattleWindowTemplate();
    AddEnemy({0, 0, 1.0f}, 10.0f);
    StartFighting();
    UiManager* ui = scope.Resolve<UiManager>();
    ASSERT_TRUE(ui->IsOpened<EquipmentHudMediator>());  // the battle's start-up opened it
    Frame(2);
    ASSERT_EQ(hero->CurrentState(), WarriorState::MeleeAttack);
    EXPECT_TRUE(ui->IsOpened<BattleWindowMediator>());
    EXPECT_FALSE(ui->IsOpened<EquipmentHudMediator>());

    // Loot lands during the fight: the battle opens an inventory HUD for it.
    hero->SetInventoryEquipment(std::make_shared<EquipmentData>("Sword_2", 0));
    ASSERT_TRUE(ui->IsOpened<EquipmentHudMediator>());
    battle->SetPause(PauseType::ChestOpen, true);
    EXPECT_FALSE(ui->IsOpened<BattleWindowMediator>());
    EXPECT_EQ(ui->OpenedCount(), 2);  // that one inventory HUD, beside the main HUD

    battle->SetPause(PauseType::ChestOpen, false);
    Frame(2);
    ASSERT_EQ(hero->CurrentState(), WarriorState::MeleeAttack);
    EXPECT_TRUE(ui->IsOpened<BattleWindowMediator>());
    EXPECT_FALSE(ui->IsOpened<EquipmentHudMediator>());
    // With no HUD open, the way out opens one.
    battle->SetPause(PauseType::ChestOpen, true);
    EXPECT_FALSE(ui->IsOpened<BattleWindowMediator>());
    EXPECT_TRUE(ui->IsOpened<EquipmentHudMediator>());
    EXPECT_EQ(ui->OpenedCount(), 2);
}

TEST_F(PlayerStatesTest, TheStateLineNamesEverySwitch) {
    AddEnemy({0, 0, 1.0f}, 10.0f);
    StartFighting();
    Frame(2);
    auto infos = Infos();
    std::vector<std::string> states;
    for (auto& line : infos)
        if (line.rfind("State ", 0) == 0) states.push_back(line);
    EXPECT_THAT(states, ElementsAre("State Stop", "State Idle", "State MeleeAttack"));
}

}  // namespace
