/*
 * Drives a navigation agent through whole engine frames and checks where it stands, the velocity
 * it reports and the distance it has left. Each test makes an agent through the fixture's helper,
 * gives it a destination and then steps the engine, because setting a destination moves nothing by
 * itself. The expected positions rest on the fixture's frame length and speed, so changing either
 * shifts the numbers in the tests. Height takes no part: the agent walks in the ground plane and
 * keeps its own y.
 */
#include "engine/nav/NavMeshAgent.h"
#include "engine/math/Math.h"

#include "support/EngineFixture.h"

namespace {

using glm::vec3;
constexpr float TOL = 1e-4f;

::testing::AssertionResult Near(const vec3& a, const vec3& b, float tol = TOL) {
    // The tolerance bounds the whole distance between the points, not each axis. A NaN makes the
    // comparison false and so ends in the failure below.
    if (glm::length(a - b) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// Quarter-second frames and a speed of 2: half a unit per frame.
class NavMeshAgentTest : public EngineTest {
protected:
    NavMeshAgentTest() { E().time().frameStep = 0.25f; }
    eng::NavMeshAgent* Agent(vec3 at) {
        auto* o = E().CreateObject("agent");
        o->transform().SetPosition(at);
        auto* a = o->AddComponent<eng::NavMeshAgent>();
        a->speed = 2.0f;
        // Off here so that the movement tests involve no turning; the rotation test sets it for
        // each case.
        a->updateRotation = false;
        return a;
    }
    vec3 Pos(eng::NavMeshAgent* a) { return a->transform().position(); }
};

TEST_F(NavMeshAgentTest, WalksStraightOverTheGroundAndStopsAtTheStoppingDistance) {
    auto* a = Agent({0, 1, 0});  // its height stays 1 whatever the destination's
    a->stoppingDistance = 1.0f;
    ASSERT_TRUE(a->SetDestination({3, 0, 4}));  // 5 away
    EXPECT_TRUE(a->hasPath());
    // The ground offset (3, 4) has length 5. Counting the height difference of 1 as well would
    // give about 5.1.
    EXPECT_FLOAT_EQ(a->remainingDistance(), 5.0f);
    EXPECT_TRUE(Near(a->velocity(), vec3(0)));  // moves in the frame, not at once

    E().Step();
    // Half a unit along the unit direction (0.6, 0, 0.8) gives (0.3, 0.4), and a speed of 2 along
    // it gives the velocity (1.2, 1.6).
    EXPECT_TRUE(Near(Pos(a), {0.3f, 1, 0.4f}));
    EXPECT_TRUE(Near(a->velocity(), {1.2f, 0, 1.6f}));
    EXPECT_NEAR(a->remainingDistance(), 4.5f, TOL);

    E().RunFrames(7);  // 4 units in all: exactly at the stopping distance
    EXPECT_TRUE(Near(Pos(a), {2.4f, 1, 3.2f}));
    // Further frames must neither creep closer nor drop the path: an agent resting at its stopping
    // distance still has a path, with 1 unit remaining.
    E().RunFrames(3);
    EXPECT_TRUE(Near(Pos(a), {2.4f, 1, 3.2f}));
    EXPECT_TRUE(Near(a->velocity(), vec3(0)));
    EXPECT_NEAR(a->remainingDistance(), 1.0f, TOL);
    EXPECT_TRUE(a->hasPath());

    // A last step shorter than a frame's walk lands on the destination; speed shows what it did.
    a->stoppingDistance = 0.0f;
    // From z 3.2 to 3.45 is 0.25, less than the 0.5 a frame allows. Covered in 0.25 s, that reads
    // as a speed of 1, not 2.
    a->SetDestination({2.4f, 5, 3.45f});
    E().Step();
    EXPECT_TRUE(Near(Pos(a), {2.4f, 1, 3.45f}));
    EXPECT_TRUE(Near(a->velocity(), {0, 0, 1}));
}

TEST_F(NavMeshAgentTest, MovesByScaledFrameTime) {
    auto* a = Agent(vec3(0));
    a->SetDestination({10, 0, 0});
    // 0.25 s at half scale and speed 2 moves 0.25 units.
    E().time().timeScale = 0.5f;
    E().Step();
    EXPECT_TRUE(Near(Pos(a), {0.25f, 0, 0}));
    // With no time passing the velocity must read zero, not keep the last frame's value or come
    // from a division by zero.
    E().time().timeScale = 0.0f;
    E().Step();
    EXPECT_TRUE(Near(Pos(a), {0.25f, 0, 0}));
    EXPECT_TRUE(Near(a->velocity(), vec3(0)));
}

TEST_F(NavMeshAgentTest, StoppedAgentHoldsStillUntilReleasedAndANewDestinationKeepsItStopped) {
    auto* a = Agent(vec3(0));
    a->SetDestination({10, 0, 0});
    E().Step();
    a->isStopped = true;
    // The new destination is taken while stopped: the remaining distance below is measured to it
    // from (0.5, 0, 0), where the agent was halted.
    a->SetDestination({0, 0, 10});
    EXPECT_TRUE(a->isStopped);
    E().RunFrames(4);
    EXPECT_TRUE(Near(Pos(a), {0.5f, 0, 0}));
    EXPECT_TRUE(Near(a->velocity(), vec3(0)));
    EXPECT_NEAR(a->remainingDistance(), glm::length(vec3(-0.5f, 0, 10)), TOL);

    a->isStopped = false;
    E().Step();
    EXPECT_TRUE(Near(Pos(a), vec3(0.5f, 0, 0) + eng::Normalized(vec3(-0.5f, 0, 10)) * 0.5f));
}

TEST_F(NavMeshAgentTest, TurnsTowardItsMotionOnlyWhenRotationUpdateIsOn) {
    struct Case {
        const char* name;
        bool updateRotation;
        float angularSpeed;  // degrees per second
        float yawAfterFrame;
    };
    // The way to +x is a yaw of 90. At 1000 degrees per second a frame allows 250, so the turn
    // must end at 90 without overshooting; at 60 it allows 15. The destination's height of 3 must
    // not tilt the agent.
    const Case cases[] = {
        {"fast turn faces the way at once", true, 1000.0f, 90.0f},
        {"slow turn goes a frame's worth", true, 60.0f, 15.0f},
        {"off keeps the rotation", false, 1000.0f, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* a = Agent(vec3(0));
        a->updateRotation = k.updateRotation;
        a->angularSpeed = k.angularSpeed;
        a->SetDestination({10, 3, 0});
        E().Step();
        EXPECT_NEAR(eng::Angle(a->transform().rotation(), eng::Euler(0, k.yawAfterFrame, 0)), 0.0f, 1e-2f);
        E().Destroy(a->gameObject());
    }
}

TEST_F(NavMeshAgentTest, DisabledAgentStandsDropsItsPathAndRestartsFromItsTransform) {
    struct Case {
        const char* name;
        void (*off)(eng::NavMeshAgent*);
        void (*on)(eng::NavMeshAgent*);
    };
    const Case cases[] = {
        {"component disabled", [](auto* a) { a->SetEnabled(false); }, [](auto* a) { a->SetEnabled(true); }},
        {"object inactive", [](auto* a) { a->gameObject()->SetActive(false); },
         [](auto* a) { a->gameObject()->SetActive(true); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Cleared for each case, so that the message checked below cannot be one left by the case
        // before.
        log.Clear();
        auto* a = Agent(vec3(0));
        a->SetDestination({10, 0, 0});
        E().Step();
        k.off(a);
        E().Step();
        EXPECT_TRUE(Near(Pos(a), {0.5f, 0, 0}));
        EXPECT_TRUE(Near(a->velocity(), vec3(0)));
        EXPECT_FALSE(a->SetDestination({0, 0, 10}));
        EXPECT_TRUE(log.Contains("SetDestination can only be called on an active agent."));

        a->transform().SetPosition({0, 2, -4});  // placed while off, as a respawn does
        k.on(a);
        // Switching back on does not resume the old walk toward x 10; the agent waits for a new
        // destination.
        EXPECT_FALSE(a->hasPath());
        E().Step();
        EXPECT_TRUE(Near(Pos(a), {0, 2, -4}));
        a->SetDestination({0, 0, 10});
        E().Step();
        // Half a unit from the new place, z -4 to -3.5. A position remembered from before the
        // switch would show up here.
        EXPECT_TRUE(Near(Pos(a), {0, 2, -3.5f}));
        E().Destroy(a->gameObject());
    }
}

}  // namespace
