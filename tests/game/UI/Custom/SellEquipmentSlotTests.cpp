/*
 * Checks the bounce a sell slot plays on its icon, along with its particles. The tweens are found
 * under the icon's transform and not under the slot, and each bounce restarts from scale 1. Time
 * moves only when a test advances the tween manager.
 */
#include "UI/Custom/SellEquipmentSlot.h"

#include "support/UiFixture.h"

#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace {

class SellSlotTest : public UiTest {
protected:
    SellSlotTest() {
        // Only the icon and the particle effect are filled in, and they have to exist before the
        // slot is added, since it takes them in its settings.
        eng::SceneObject* root = E().CreateObject("Sell", &MakeCanvas("Canvas")->transform());
        SellEquipmentSlot::Settings s;
        s.icon = E().CreateObject("Icon", &root->transform())->AddComponent<eng::Image>();
        s.particleSystem = E().CreateObject("Particles", &root->transform())->AddComponent<eng::ParticleEffect>();
        icon = &s.icon->transform();
        particles = s.particleSystem;
        slot = root->AddComponent<SellEquipmentSlot>(s);
    }
    void Advance(float seconds) { E().tweens().Update(seconds, seconds); }

    SellEquipmentSlot* slot = nullptr;
    eng::Transform* icon = nullptr;
    eng::ParticleEffect* particles = nullptr;
};

TEST_F(SellSlotTest, BounceSwellsTheIconFlatAndEndsAtRest) {
    // An odd starting scale shows that the bounce resets the icon first.
    icon->SetLocalScale(glm::vec3(3.0f));
    slot->Baunce();
    EXPECT_EQ(icon->localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(particles->isPlaying());
    // Untagged: only the icon's own tweens carry it.
    EXPECT_FALSE(E().tweens().IsTweening(slot));

    Advance(SellEquipmentSlot::BOUNCE_SECONDS / 2);
    EXPECT_NEAR(icon->localScale().x, 1.25f, 1e-4f);
    EXPECT_NEAR(icon->localScale().y, 1.25f, 1e-4f);
    // Flat means that depth stays at exactly 1 while width and height peak at 1.25.
    EXPECT_EQ(icon->localScale().z, 1.0f);
    Advance(SellEquipmentSlot::BOUNCE_SECONDS);
    EXPECT_EQ(icon->localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(E().tweens().IsTweening(icon));
}

TEST_F(SellSlotTest, SecondSaleDuringABounceStartsItOverFromRest) {
    slot->Baunce();
    Advance(SellEquipmentSlot::BOUNCE_SECONDS / 2);
    slot->Baunce();
    EXPECT_EQ(icon->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(E().tweens().CountByTag(icon), 1);
    Advance(SellEquipmentSlot::BOUNCE_SECONDS / 2);
    EXPECT_NEAR(icon->localScale().x, 1.25f, 1e-4f);
    // The second bounce is now at three quarters of its length, which is one and a quarter lengths
    // after the first began. Had the first survived, it would already have ended and put the icon
    // at rest.
    Advance(SellEquipmentSlot::BOUNCE_SECONDS / 4);
    EXPECT_GT(icon->localScale().x, 1.0f);  // the first bounce's end does not cut it short
    Advance(SellEquipmentSlot::BOUNCE_SECONDS);
    EXPECT_EQ(icon->localScale(), glm::vec3(1.0f));
}

}  // namespace
