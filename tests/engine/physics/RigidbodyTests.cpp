#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/math/Math.h"

#include "support/EngineFixture.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using glm::vec3;
constexpr float TOL = 1e-5f;
constexpr float DT = 0.02f;

::testing::AssertionResult Near(const vec3& a, const vec3& b, float tol = TOL) {
    if (glm::length(a - b) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// One physics step per frame: frames and fixed steps are both 0.02 s.
class RigidbodyTest : public EngineTest {
protected:
    RigidbodyTest() {
        E().time().frameStep = DT;
        E().time().fixedDeltaTime = DT;
    }
    eng::Rigidbody* Body(vec3 at, bool gravity = false) {
        auto* o = E().CreateObject("body");
        o->transform().SetPosition(at);
        auto* b = o->AddComponent<eng::Rigidbody>();
        b->useGravity = gravity;
        b->angularDrag = 0.0f;
        return b;
    }
};

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStepAsTold) {
    struct Case {
        eng::ForceMode mode;
        float speedAtOnce;     // before any step
        float speedAfterStep;  // after one step
    };
    // mass 2 and a push of 10 along z; inertia 2 and a twist of 10 about y
    const Case cases[] = {
        {eng::ForceMode::Force, 0.0f, 10.0f / 2 * DT},
        {eng::ForceMode::Acceleration, 0.0f, 10.0f * DT},
        {eng::ForceMode::Impulse, 10.0f / 2, 10.0f / 2},
        {eng::ForceMode::VelocityChange, 10.0f, 10.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(eng::ToString(k.mode));
        auto* b = Body(vec3(0));
        b->mass = 2.0f;
        b->inertia = 2.0f;
        b->AddForce({0, 0, 10}, k.mode);
        b->AddTorque({0, 10, 0}, k.mode);
        EXPECT_NEAR(b->velocity.z, k.speedAtOnce, TOL);
        EXPECT_NEAR(b->angularVelocity.y, k.speedAtOnce, TOL);
        E().Step();
        EXPECT_TRUE(Near(b->velocity, {0, 0, k.speedAfterStep}));
        EXPECT_TRUE(Near(b->angularVelocity, {0, k.speedAfterStep, 0}));
        E().Step();  // a continuous force lasts one step only
        EXPECT_TRUE(Near(b->velocity, {0, 0, k.speedAfterStep}));
        E().Destroy(b->gameObject());
    }
}

TEST_F(RigidbodyTest, ImpulsesMoveAndTurnTheTransformAtTheFixedStep) {
    auto* b = Body({0, 10, 0}, /*gravity*/ true);
    b->AddForce({0, 0, 4}, eng::ForceMode::Impulse);   // 4 units/s
    b->AddTorque({0, 2, 0}, eng::ForceMode::Impulse);  // 2 rad/s about y
    E().Step();
    const float vy = -9.81f * DT;  // speed first, then the position moves by it
    EXPECT_TRUE(Near(b->velocity, {0, vy, 4}));
    EXPECT_TRUE(Near(b->transform().position(), {0, 10 + vy * DT, 4 * DT}));
    EXPECT_NEAR(eng::Angle(b->transform().rotation(), glm::angleAxis(2 * DT, vec3(0, 1, 0))), 0.0f, 1e-3f);
    EXPECT_NEAR(b->transform().eulerAngles().y, glm::degrees(2 * DT), 1e-3f);

    b->drag = 10.0f;  // loses 10 * 0.02 = a fifth of its speed per step
    b->useGravity = false;
    E().Step();
    EXPECT_TRUE(Near(b->velocity, vec3(0, vy, 4) * 0.8f));
}

TEST_F(RigidbodyTest, StepsFollowThePhysicsClockNotTheFrames) {
    E().time().frameStep = 1.0f / 60.0f;
    auto* b = Body(vec3(0));
    b->velocity = {0, 0, 1};
    E().Step();  // 1/60 s: no step owed yet
    EXPECT_TRUE(Near(b->transform().position(), vec3(0)));
    E().RunFrames(2);  // 0.05 s: two steps
    EXPECT_TRUE(Near(b->transform().position(), {0, 0, 2 * DT}));
    E().time().timeScale = 0.0f;
    E().RunFrames(5);
    EXPECT_TRUE(Near(b->transform().position(), {0, 0, 2 * DT}));
}

TEST_F(RigidbodyTest, HeldBodiesStayPut) {
    struct Case {
        const char* name;
        std::function<void(eng::Rigidbody*)> hold, release;
    };
    const Case cases[] = {
        {"kinematic", [](auto* b) { b->SetKinematic(true); }, [](auto* b) { b->SetKinematic(false); }},
        {"object inactive", [](auto* b) { b->gameObject()->SetActive(false); },
         [](auto* b) { b->gameObject()->SetActive(true); }},
        {"component disabled", [](auto* b) { b->SetEnabled(false); }, [](auto* b) { b->SetEnabled(true); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* b = Body({0, 5, 0}, /*gravity*/ true);
        k.hold(b);
        b->AddForce({0, 0, 100}, eng::ForceMode::Force);
        E().RunFrames(5);
        EXPECT_TRUE(Near(b->transform().position(), {0, 5, 0}));
        k.release(b);
        E().Step();
        EXPECT_LT(b->transform().position().y, 5.0f);  // falls from where it was held
        EXPECT_NEAR(b->transform().position().z, 0.0f, TOL);  // nothing owed from the held time
        E().Destroy(b->gameObject());
    }
    // A kinematic body ignores impulses too.
    auto* k = Body(vec3(0));
    k->SetKinematic(true);
    k->AddForce({1, 0, 0}, eng::ForceMode::Impulse);
    k->AddTorque({1, 0, 0}, eng::ForceMode::VelocityChange);
    EXPECT_TRUE(Near(k->velocity, vec3(0)));
    EXPECT_TRUE(Near(k->angularVelocity, vec3(0)));
}

// Forces owed to the next step are dropped if the body is kinematic when the step comes, and only
// then, however often it was switched before.
TEST_F(RigidbodyTest, ForcesOwedWhenMadeKinematicAreDroppedByTheNextStep) {
    struct Case {
        const char* name;
        std::vector<bool> switches;  // SetKinematic calls between the push and the step
        bool pushed;
    };
    for (const Case& c : {Case{"made kinematic", {true}, false}, Case{"made kinematic and back", {true, false}, true},
                          Case{"back and forth twice", {true, false, true, false}, true}}) {
        SCOPED_TRACE(c.name);
        auto* b = Body(vec3(0));
        E().Step();
        b->AddForce({0, 0, 100}, eng::ForceMode::Force);
        for (bool k : c.switches) b->SetKinematic(k);
        E().Step();
        b->SetKinematic(false);
        E().Step();
        if (c.pushed)
            EXPECT_GT(b->transform().position().z, 0.0f);
        else
            EXPECT_NEAR(b->transform().position().z, 0.0f, TOL);
        E().Destroy(b->gameObject());
    }
}

TEST_F(RigidbodyTest, FallingBodiesRestOnTheGroundPlaneUnlessItIsOff) {
    auto* falling = Body({0, 0.05f, 0}, /*gravity*/ true);
    auto* sliding = Body({0, 0, 0}, /*gravity*/ true);
    sliding->velocity = {3, 0, 0};
    sliding->angularVelocity = {0, 1, 0};
    E().RunFrames(10);
    EXPECT_FLOAT_EQ(falling->transform().position().y, 0.0f);
    EXPECT_FLOAT_EQ(falling->velocity.y, 0.0f);
    // Friction 5 per second keeps 0.9 of the speed per 0.02 s step in contact.
    EXPECT_FLOAT_EQ(sliding->transform().position().y, 0.0f);
    EXPECT_NEAR(sliding->velocity.x, 3.0f * std::pow(0.9f, 10), 1e-4f);
    EXPECT_NEAR(sliding->angularVelocity.y, std::pow(0.9f, 10), 1e-4f);

    eng::Physics::Settings().groundPlane = false;
    E().RunFrames(10);
    EXPECT_LT(falling->transform().position().y, 0.0f);

    // Settings belong to the engine: the next one starts from the defaults.
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    EXPECT_TRUE(eng::Physics::Settings().groundPlane);
}

TEST_F(RigidbodyTest, JointHoldsItsBodyToTheConnectedOneAndLetsGoWhenItIsInactive) {
    auto* anchor = Body({0, 2, 0});
    anchor->SetKinematic(true);
    auto* limb = Body({1, 2, 0}, /*gravity*/ true);
    auto* joint = limb->gameObject()->AddComponent<eng::Joint>();
    joint->connectedBody = anchor;
    joint->targetRotation = eng::Euler(0, 0, 30);

    E().Step();
    EXPECT_TRUE(Near(limb->transform().position(), {1, 2, 0}));  // gravity does not pull it off
    EXPECT_NEAR(eng::Angle(limb->transform().rotation(), joint->targetRotation), 0.0f, 1e-3f);

    // The anchor turns a quarter about y and moves: the limb keeps its offset in the anchor's frame.
    anchor->transform().SetPosition({5, 2, 0});
    anchor->transform().SetRotation(eng::Euler(0, 90, 0));
    E().Step();
    EXPECT_TRUE(Near(limb->transform().position(), {5, 2, -1}, 1e-4f));
    EXPECT_NEAR(eng::Angle(limb->transform().rotation(), eng::Euler(0, 90, 0) * joint->targetRotation), 0.0f,
                1e-3f);

    anchor->gameObject()->SetActive(false);
    E().RunFrames(3);
    EXPECT_LT(limb->transform().position().y, 2.0f);
}

}  // namespace
