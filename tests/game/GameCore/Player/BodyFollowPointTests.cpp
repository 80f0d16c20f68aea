/*
 * Checks that BodyFollowPoint copies its target's x and z as frames are stepped, holds y at 0, and
 * survives the target's destruction.
 */
#include "GameCore/Player/BodyFollowPoint.h"

#include "support/EngineFixture.h"

TEST_F(EngineTest, BodyFollowPointStaysOnTheGroundUnderItsTarget) {
    eng::SceneObject* hero = E().CreateObject("Hero");
    hero->transform().SetPosition({1.0f, 2.5f, -4.0f});
    auto* point = E().CreateObject("BodyPoint")->AddComponent<BodyFollowPoint>(&hero->transform());
    E().Step();
    EXPECT_EQ(point->transform().position(), glm::vec3(1.0f, 0.0f, -4.0f));
    // A target below the ground, at y -1, must give 0 as well.
    hero->transform().SetPosition({3.0f, -1.0f, 7.0f});
    E().Step();
    EXPECT_EQ(point->transform().position(), glm::vec3(3.0f, 0.0f, 7.0f));

    // Without its target the point stays where it was last.
    E().Destroy(hero);
    E().Step();
    EXPECT_EQ(point->transform().position(), glm::vec3(3.0f, 0.0f, 7.0f));
}
