/*
 * Steps an engine a quarter of a second at a time and checks which virtual camera the brain holds
 * live and what pose it gives the world camera. Tests change priorities, activity or existence
 * between steps, and the brain answers in the next step. The highest priority among the enabled
 * cameras wins; the first winner is cut to, and a later one is blended to from the pose on show.
 * With the two cameras at x 0 and 10, the world camera's x shows directly how far a blend has
 * come.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "support/EngineFixture.h"

namespace {

// A world camera driven by a brain, and two virtual cameras 10 units apart on x.
class CameraBrainTest : public EngineTest {
protected:
    CameraBrainTest() {
        // Four steps make up the one-second blend set below. Quarters are exact in binary, so sums
        // of steps land on the duration without rounding.
        E().time().frameStep = 0.25f;
        auto* world = E().CreateObject("WorldCamera");
        camera = world->AddComponent<eng::Camera>();
        brain = world->AddComponent<eng::CameraBrain>();
        brain->defaultBlend = {{eng::BlendCurve::Shape::Linear}, 1.0f};
        // 12 against 10 makes a the live camera after the first step, unless a test changes
        // something before it.
        a = MakeVirtual("A", {0, 0, 0}, 12);
        b = MakeVirtual("B", {10, 0, 0}, 10);
    }
    eng::VirtualCamera* MakeVirtual(const char* name, const glm::vec3& position, int priority) {
        auto* o = E().CreateObject(name);
        o->transform().SetPosition(position);
        auto* v = o->AddComponent<eng::VirtualCamera>();
        v->priority = priority;
        return v;
    }
    float X() const { return camera->transform().position().x; }

    eng::Camera* camera;
    eng::CameraBrain* brain;
    eng::VirtualCamera* a;
    eng::VirtualCamera* b;
};

}  // namespace

TEST_F(CameraBrainTest, FirstLiveCameraIsCutToAndALaterWinnerIsBlendedTo) {
    E().Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(X(), 0.0f);

    b->priority = 20;
    E().Step();  // the switch: blending, nothing elapsed yet
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(brain->ActiveBlend()->elapsed(), 0.0f);
    EXPECT_EQ(brain->ActiveBlend()->duration(), 1.0f);
    EXPECT_EQ(brain->ActiveBlend()->curve().Evaluate(0.5f), 0.5f);
    EXPECT_EQ(X(), 0.0f);
    // Linear weights 0.25, 0.5 and 0.75 between x 0 and x 10.
    for (float expected : {2.5f, 5.0f, 7.5f}) {
        E().Step();
        ASSERT_TRUE(brain->IsBlending());
        EXPECT_FLOAT_EQ(X(), expected);
    }
    E().Step();  // elapsed reaches the duration
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveBlend(), nullptr);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(CameraBrainTest, ChangeDuringABlendKeepsBlendingFromThePoseShown) {
    E().Step();
    b->priority = 20;
    // The first of these frames only starts the blend at weight 0; the other two bring it to 0.5.
    E().RunFrames(3);  // x = 5
    a->priority = 30;
    E().Step();  // the old blend reaches 7.5, then a new one starts from there
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_EQ(brain->ActiveBlend()->elapsed(), 0.0f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    // The new blend runs from 7.5 down to 0, so x is 7.5 times 0.75, 0.5 and 0.25. Starting from
    // b's own pose at 10 instead would show as a jump.
    for (float expected : {5.625f, 3.75f, 1.875f}) {
        E().Step();
        ASSERT_TRUE(brain->IsBlending());
        EXPECT_FLOAT_EQ(X(), expected);
    }
    E().Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(CameraBrainTest, DisabledOrDestroyedLiveCameraHandsOverAndTiesGoToTheLastEnabled) {
    E().Step();
    // Switching b off and on makes it the last one enabled, which is what decides between two
    // cameras of priority 12.
    b->gameObject()->SetActive(false);
    b->priority = 12;  // ties with a once enabled again
    b->gameObject()->SetActive(true);
    E().Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);

    // The blend to b started in the step above and needs four more, so it is over before b goes
    // and the blend seen next is a new one.
    E().RunFrames(5);
    b->SetEnabled(false);
    E().Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_TRUE(brain->IsBlending());

    // Lets the blend back to a finish, so x rests at 0. b is still disabled, so destroying a
    // leaves the brain no candidate.
    E().RunFrames(5);
    E().Destroy(a->gameObject());
    E().Step();  // nothing left: the pose stays where it was
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

// The brain must take in cameras that appear after it has started, not just those present in its
// first update.
TEST_F(CameraBrainTest, ACameraMadeAfterTheFirstFrameCanWin) {
    E().Step();
    eng::VirtualCamera* c = MakeVirtual("C", {20, 0, 0}, 30);
    E().Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
}

TEST_F(CameraBrainTest, PoseTakesTheLensRollAndTheFollowOffset) {
    auto* target = E().CreateObject("target");
    target->transform().SetPosition({1, 2, 3});
    a->follow = target;
    // Target (1, 2, 3) plus offset (0, 1, -4) gives the camera position (1, 3, -1) expected below.
    a->gameObject()->AddComponent<eng::CameraTransposer>()->followOffset = {0, 1, -4};
    // The roll is about the view axis: a quarter turn brings the camera's right onto world up
    // while forward stays on +z.
    a->lens.Dutch = 90.0f;
    a->lens.fieldOfView = 40.0f;
    E().Step();
    const glm::vec3 p = camera->transform().position();
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 3.0f);
    EXPECT_FLOAT_EQ(p.z, -1.0f);
    const glm::vec3 right = camera->transform().right();  // rolled onto the world's up
    EXPECT_NEAR(right.y, 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(camera->transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
    EXPECT_EQ(camera->fieldOfView, 40.0f);

    target->transform().SetPosition({5, 2, 3});  // the live camera follows every update
    E().Step();
    EXPECT_FLOAT_EQ(X(), 5.0f);
}

// With no duration, elapsed and duration are both 0 in the switching step. The weight must then
// read 1, so the new pose shows at once, while the blend object itself lives on until the
// following step.
TEST_F(CameraBrainTest, BlendOfNoDurationLastsUntilTheNextUpdateAlreadyAtItsEnd) {
    brain->defaultBlend.duration = 0.0f;
    E().Step();
    b->priority = 20;
    E().Step();
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveBlend()->Weight(), 1.0f);
    EXPECT_EQ(X(), 10.0f);
    E().Step();
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, BrainUpdatesAfterTheAfterEveryFrameCallbacks) {
    struct LateSwitch : eng::Component {
        eng::VirtualCamera* cam = nullptr;
        // Raises the priority as late as a component callback can in the frame. Had the brain
        // already updated by then, b would only become live one frame later.
        void OnLateUpdate() override { cam->priority = 50; }
    };
    E().Step();
    E().CreateObject("switch")->AddComponent<LateSwitch>()->cam = b;
    E().Step();  // starts this frame; its on-start precedes its first late update
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
}

TEST_F(CameraBrainTest, ACameraMadeInactiveCountsOnceActiveAndAFreedOneIsForgotten) {
    auto* hidden = E().CreateObject("Hidden");
    // Off before the camera is added, so that camera has never been enabled and its priority of 30
    // must not count yet.
    hidden->SetActive(false);
    eng::VirtualCamera* c = hidden->AddComponent<eng::VirtualCamera>();
    c->priority = 30;
    E().Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    hidden->SetActive(true);
    E().Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    E().Destroy(hidden);
    E().RunFrames(3);  // freed after the first: the brain must not reach it again
    // With c gone, a is back on top with 12 against 10.
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    E().Destroy(a);  // the camera alone; its object stays
    E().Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
}
