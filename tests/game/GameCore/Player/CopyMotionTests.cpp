/*
 * Checks that CopyMotion writes a limb's world rotation, or its inverse, into the targetRotation
 * of the joint on its own object. The copier brings a joint along or adopts the one already there,
 * and the value is written during an engine step, so each check steps first.
 */
#include "GameCore/Player/CopyMotion.h"

#include "engine/math/Math.h"
#include "engine/physics/Joint.h"
#include "support/EngineFixture.h"

namespace {

// A quaternion and its negative describe the same rotation, so the sign of the dot product is
// dropped; for unit quaternions a magnitude near 1 means equal.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

TEST_F(EngineTest, CopyMotionDrivesItsJointWithTheLimbsRotationOrItsInverse) {
    eng::SceneObject* limb = E().CreateObject("AnimatedArm");
    limb->transform().SetEulerAngles({10.0f, 40.0f, 0.0f});
    for (bool invert : {false, true}) {
        SCOPED_TRACE(invert);
        eng::SceneObject* part = E().CreateObject("RagdollArm");
        auto* copy = part->AddComponent<CopyMotion>(&limb->transform(), invert);
        // The joint the copier needs is added with it.
        ASSERT_TRUE(copy->Joint());
        EXPECT_EQ(part->GetComponent<eng::Joint>(), copy->Joint());
        E().Step();
        const glm::quat world = limb->transform().rotation();
        EXPECT_TRUE(SameRotation(copy->Joint()->targetRotation, invert ? glm::inverse(world) : world));
    }
}

TEST_F(EngineTest, CopyMotionTakesTheJointOnItsObjectAndLeavesItAloneWithoutALimb) {
    eng::SceneObject* part = E().CreateObject("RagdollArm");
    auto* joint = part->AddComponent<eng::Joint>();
    joint->targetRotation = eng::Euler(0.0f, 30.0f, 0.0f);
    // Created without a limb, so the next step must keep the 30 degree target set above.
    auto* copy = part->AddComponent<CopyMotion>();
    EXPECT_EQ(copy->Joint(), joint);
    EXPECT_EQ(part->GetComponents<eng::Joint>().size(), 1u);
    E().Step();
    EXPECT_TRUE(SameRotation(joint->targetRotation, eng::Euler(0.0f, 30.0f, 0.0f)));

    eng::SceneObject* limb = E().CreateObject("AnimatedArm");
    limb->transform().SetEulerAngles({0.0f, 0.0f, 25.0f});
    copy->SetTargetLimb(&limb->transform());
    E().Step();
    EXPECT_TRUE(SameRotation(joint->targetRotation, limb->transform().rotation()));
}

}  // namespace
