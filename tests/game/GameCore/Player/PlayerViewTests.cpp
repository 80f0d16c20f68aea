#include "GameCore/Player/PlayerView.h"

#include "engine/math/Math.h"
#include "support/HeroScene.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

namespace {

using PlayerViewTest = HeroTest;

float Yaw(const eng::Transform& t) {
    glm::vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

TEST_F(PlayerViewTest, InitPlacesTheHeroAtTheSpawnPointAndAnswersForTheModel) {
    spawnPoint->transform().SetPosition({3.0f, 0.5f, -2.0f});
    agent->updateRotation = true;
    Start();
    EXPECT_EQ(heroObject->transform().position(), glm::vec3(3.0f, 0.5f, -2.0f));
    EXPECT_EQ(view->BodyPosition(), glm::vec3(3.0f, 0.0f, -2.0f));
    EXPECT_FALSE(agent->updateRotation);
    EXPECT_EQ(view->Damagable(), static_cast<IDamagable*>(hero));
    EXPECT_EQ(view->Attacker(), static_cast<IAttacker*>(hero));
    // The start-up builds the visuals without an equip trigger.
    EXPECT_FALSE(animator->IsTriggerSet("REquipTrigger"));
    EXPECT_FALSE(animator->IsTriggerSet("LEquipTrigger"));
}

TEST_F(PlayerViewTest, LookToTargetTurnsTheFacingOnTheGroundPlane) {
    Start();
    struct Case {
        glm::vec3 target;
        float yaw;
    };
    const Case cases[] = {
        {{0, 0, 5}, 0.0f},     // straight ahead
        {{5, 0, 0}, 90.0f},    // -270, the same turn
        {{-5, 0, 0}, -90.0f},
        {{0, 0, -5}, 180.0f},
    };
    for (const Case& c : cases) {
        view->LookToTarget(c.target);
        float yaw = Yaw(facing->transform());
        if (c.yaw == 180.0f && yaw < 0.0f) yaw += 360.0f;
        EXPECT_NEAR(yaw, c.yaw, 1e-3f) << c.target.x << " " << c.target.z;
    }
    view->ResetLookToTarget();
    EXPECT_EQ(facing->transform().localRotation, eng::IDENTITY_ROTATION);
}

TEST_F(PlayerViewTest, EquipTriggersFollowTheArmSlots) {
    Start();
    hero->SetEquipment(std::make_shared<EquipmentData>("BodyArmor_1", 0), EquipmentSlot::Body);
    EXPECT_FALSE(animator->IsTriggerSet("REquipTrigger"));
    EXPECT_FALSE(animator->IsTriggerSet("LEquipTrigger"));
    hero->SetEquipment(std::make_shared<EquipmentData>("Sword_2", 0), EquipmentSlot::ArmR);
    EXPECT_TRUE(animator->IsTriggerSet("REquipTrigger"));
    hero->RemoveEquipment(EquipmentSlot::ArmL);
    EXPECT_TRUE(animator->IsTriggerSet("LEquipTrigger"));
}

TEST_F(PlayerViewTest, EnableStopActsOnlyOnAnEnabledAgent) {
    Start();
    view->EnableStop(true);
    EXPECT_TRUE(agent->isStopped);
    view->EnableStop(false);
    EXPECT_FALSE(agent->isStopped);
    agent->SetEnabled(false);
    view->EnableStop(true);
    EXPECT_FALSE(agent->isStopped);
}

TEST_F(PlayerViewTest, UpdateMoveStateReturnsTheDistanceInThreeDimensions) {
    Start();
    EXPECT_FLOAT_EQ(view->UpdateMoveState({0.0f, 3.0f, 4.0f}), 5.0f);
    EXPECT_EQ(agent->destination(), glm::vec3(0.0f, 3.0f, 4.0f));
}

TEST_F(PlayerViewTest, ShowingTheHandsDuringTheirSlideOutStopsItAndSlidesThemInFromOutside) {
    Start();
    view->SetActiveHandsHolder(true, false);
    view->SetActiveHandsHolder(false, true);
    Frame(6);  // 0.1 s of the 0.2 s slide out
    EXPECT_GT(rightHand->transform().localPosition.x, PlayerView::HAND_SHOWN_X);
    view->SetActiveHandsHolder(true, true);
    EXPECT_FLOAT_EQ(rightHand->transform().localPosition.x, PlayerView::HAND_HIDDEN_X);
    EXPECT_FLOAT_EQ(leftHand->transform().localPosition.x, -PlayerView::HAND_HIDDEN_X);
    Frame(20);
    EXPECT_TRUE(hands->activeSelf());  // the stopped slide out never hides them
    EXPECT_FLOAT_EQ(rightHand->transform().localPosition.x, PlayerView::HAND_SHOWN_X);
    EXPECT_FLOAT_EQ(leftHand->transform().localPosition.x, -PlayerView::HAND_SHOWN_X);
}

TEST_F(PlayerViewTest, DestroyingTheViewLeavesTheRelayAndDisposesTheModel) {
    EnemyView* enemy = AddEnemy({0, 0, 1.0f}, 100.0f);
    Start();
    Resume();
    hero->CurrentAttackedTarget(enemy);
    E().Destroy(view);
    int hits = 0;
    hero->OnHit.Add(&hits, [&](float) { ++hits; });
    listener->OnHitEvent();
    EXPECT_EQ(hits, 0);
    scope.End();  // the second Dispose changes nothing
    EXPECT_EQ(timer.OnTick.Count(), 0);  // the scene's services and screens left; the hero had already
}

}  // namespace
