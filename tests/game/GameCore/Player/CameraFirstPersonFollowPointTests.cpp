#include "GameCore/Player/CameraFirstPersonFollowPoint.h"

#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "engine/di/DiContainer.h"
#include "engine/nav/NavMeshAgent.h"
#include "support/EngineFixture.h"

#include <memory>

namespace {

// A hero that walks along +z at the agent's speed, with the follow point 1.7 above it.
class CameraFirstPersonFollowPointTest : public EngineTest {
protected:
    void Build(float speed) {
        eng::SceneObject* heroObject = E().CreateObject("Hero");
        agent = heroObject->AddComponent<eng::NavMeshAgent>();
        agent->speed = speed;
        PlayerView::Settings settings;
        settings.navMeshAgent = agent;
        hero = std::make_unique<PlayerController>(heroObject->AddComponent<PlayerView>(settings));
        container = std::make_unique<eng::DiContainer>();
        container->BindInstance(hero.get());
        eng::SceneObject* head = E().CreateObject("Head", &heroObject->transform());
        head->transform().SetLocalPosition({0.0f, 1.7f, 0.0f});
        point = head->AddComponent<CameraFirstPersonFollowPoint>();
        container->InjectGameObject(head);
        agent->SetDestination({0.0f, 0.0f, 100.0f});
    }
    glm::vec3 Local() const { return point->transform().localPosition(); }

    std::unique_ptr<eng::DiContainer> container;
    std::unique_ptr<PlayerController> hero;
    eng::NavMeshAgent* agent = nullptr;
    CameraFirstPersonFollowPoint* point = nullptr;
};

// At 60 frames a second the point closes 5/60 of its gap to the bob's target each frame; the
// phase grows by speed x 1/60 x 3. The first frame sees the hero still standing.
TEST_F(CameraFirstPersonFollowPointTest, BobsWhileTheHeroWalksAndEasesBackWhenItStands) {
    struct Case {
        float speed;
        float phase[2];  // after the second and third frames
        float height[2];
    };
    const Case cases[] = {
        {1.5f, {0.075f, 0.15f}, {1.70074930f, 1.70218124f}},  // full amplitude from a speed of 1
        {0.5f, {0.025f, 0.05f}, {1.70012499f, 1.70036447f}},  // half amplitude
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Build(c.speed);
        E().Step();
        EXPECT_EQ(point->BobTimer(), 0.0f);
        EXPECT_EQ(Local(), glm::vec3(0.0f, 1.7f, 0.0f));
        for (int i = 0; i < 2; ++i) {
            E().Step();
            EXPECT_NEAR(point->BobTimer(), c.phase[i], 1e-6f);
            EXPECT_NEAR(Local().y, c.height[i], 1e-6f);
            EXPECT_EQ(Local().x, 0.0f);
            EXPECT_EQ(Local().z, 0.0f);
        }
        agent->isStopped = true;
        E().Step();  // still walking when the point looks; the agent stands from here on
        const float raised = Local().y;
        E().Step();
        EXPECT_EQ(point->BobTimer(), 0.0f);
        EXPECT_NEAR(Local().y, raised + (1.7f - raised) * 5.0f / 60.0f, 1e-6f);
        E().Destroy(agent->gameObject());
        E().Step();
    }
}

TEST_F(CameraFirstPersonFollowPointTest, ASlowHeroCountsAsStanding) {
    Build(0.05f);
    for (int i = 0; i < 10; ++i) E().Step();
    EXPECT_EQ(point->BobTimer(), 0.0f);
    EXPECT_EQ(Local(), glm::vec3(0.0f, 1.7f, 0.0f));
}

}  // namespace
