/*
 * Plays the shared slot effects on an inventory cell and moves tween time by hand, checking
 * scales, colors, callbacks and running tweens between steps. Which tag carries a tween matters
 * here: the icon's merge and punch effects are counted under the cell, the background scaling
 * under the background image, and the progress pop under the strip. An effect started while
 * another runs on the same tag has to replace it, so the counts stay at one.
 */
#include "UI/Custom/DraggableUiEquipmentBase.h"

#include "UI/Custom/PlayerInventorySlotView.h"
#include "WidgetFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr eng::Color BLACK{0, 0, 0, 1};
constexpr eng::Color WHITE{1, 1, 1, 1};
constexpr float SCALE = DraggableUiEquipmentBase::SCALE_FACTOR;

// The effects shared by both kinds, played on an inventory cell.
class SlotEffectsTest : public WidgetTest {
protected:
    SlotEffectsTest() {
        // The cell needs no settings beyond the base ones, so the callback that fills a kind's own
        // fields is empty.
        cell = MakeSlot<PlayerInventorySlotView>([](eng::SceneObject*, PlayerInventorySlotView::Settings&) {});
        icon = &parts.icon->transform();
        bg = &parts.bg->transform();
        // Black makes the flash measurable: the icon has to reach white and come back to exactly
        // this color.
        parts.icon->color = BLACK;
    }

    PlayerInventorySlotView* cell = nullptr;
    eng::Transform* icon = nullptr;
    eng::Transform* bg = nullptr;
};

// The effect peaks at 0.2 s with scale 1.35 and a white icon, then returns to rest. It is still
// pending at 0.325 s and has completed by 0.45 s.
TEST_F(SlotEffectsTest, MergeEffectPopsAndFlashesTheIconThenCompletes) {
    int completed = 0;
    // A leftover scale of 2 shows that the effect starts by resetting the icon to 1 instead of
    // growing from wherever it was.
    icon->SetLocalScale(glm::vec3(2.0f));
    cell->PlayMergeEffect([&] { ++completed; });
    EXPECT_EQ(icon->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(T().CountByTag(cell), 1);

    Advance(0.2f);
    EXPECT_NEAR(icon->localScale().x, 1.35f, 1e-4f);
    EXPECT_EQ(parts.icon->color, WHITE);
    Advance(0.125f);
    EXPECT_EQ(completed, 0);
    Advance(0.125f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(parts.icon->color, BLACK);
    EXPECT_EQ(icon->localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(T().IsTweening(cell));
}

// Replacing the merge effect drops its callback for good: 1.3 s in total pass, well beyond the
// 0.45 s it would have needed, and the count is still 0.
TEST_F(SlotEffectsTest, PunchCutsTheMergeEffectShortWithoutItsCompletion) {
    int completed = 0;
    cell->PlayMergeEffect([&] { ++completed; });
    Advance(0.1f);
    cell->PLayPunchEffects();
    EXPECT_EQ(icon->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(T().CountByTag(cell), 1);
    cell->PLayPunchEffects();
    EXPECT_EQ(T().CountByTag(cell), 1);

    Advance(0.2f);
    EXPECT_NEAR(icon->localScale().x, 1.35f, 1e-4f);
    Advance(1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(icon->localScale(), glm::vec3(1.0f));
}

// Sword_1 takes three points, so progress 2 leaves the strip visible with its second point
// popping. With no item in the cell, the same call has to leave the strip hidden.
TEST_F(SlotEffectsTest, UpdateProgressPopsTheNewestPointOrHidesTheStrip) {
    auto sword = Item("Sword_1", 1);
    cell->Setup(sword, 0);
    sword->SetMergeProgress(2);
    cell->UpdateProgress();
    EXPECT_EQ(parts.strip->Progress(), 2);
    EXPECT_TRUE(T().IsTweening(parts.strip));

    cell->Setup(nullptr, 0);
    cell->UpdateProgress();
    EXPECT_FALSE(parts.strip->IsActive());
    EXPECT_FALSE(parts.strip->gameObject()->activeSelf());
}

TEST_F(SlotEffectsTest, ScaleEffectsReplaceEachOtherOnTheBackground) {
    cell->ScaleEffect();
    EXPECT_EQ(bg->localScale(), glm::vec3(1.0f));
    Advance(0.1f);
    cell->DeScaleEffect();
    // The shrink begins at the full SCALE, not at the size the interrupted growth had reached
    // after 0.1 s.
    EXPECT_EQ(bg->localScale(), glm::vec3(SCALE));
    EXPECT_EQ(T().CountByTag(parts.bg), 1);
    Advance(0.2f);
    EXPECT_EQ(bg->localScale(), glm::vec3(1.0f));

    cell->ScaleEffect();
    Advance(0.1f);
    cell->StopScaleEffect();
    // Stopping freezes the background where it is. The bounds below prove it was caught partway,
    // neither snapped back to 1 nor jumped to the end.
    glm::vec3 stopped = bg->localScale();
    Advance(0.2f);
    EXPECT_EQ(bg->localScale(), stopped);
    EXPECT_GT(stopped.x, 1.0f);
    EXPECT_LT(stopped.x, SCALE);

    cell->Scale();
    EXPECT_EQ(bg->localScale(), glm::vec3(SCALE));
}

// The whole effect takes 0.7 s. Its checks inside the callback fix the order of the ending, which
// checks made after the call could not see.
TEST_F(SlotEffectsTest, OpenEffectGrowsTheIconWhileTheChestParticlesPlay) {
    int completed = 0;
    cell->PlayOpenEffect([&] {
        // The icon is back and the particles stopped before the caller hears of it.
        EXPECT_EQ(icon->localScale(), glm::vec3(1.0f));
        EXPECT_FALSE(parts.chest->isPlaying());
        ++completed;
    });
    EXPECT_TRUE(parts.chest->isPlaying());
    EXPECT_FALSE(parts.particles->isPlaying());
    Advance(0.35f);
    EXPECT_GT(icon->localScale().x, 1.3f);
    Advance(0.35f);
    EXPECT_EQ(completed, 1);

    cell->PlayParticleEffect();
    EXPECT_TRUE(parts.particles->isPlaying());
    EXPECT_FALSE(parts.chest->isPlaying());
}

// One second would be enough for the merge effect to finish, so a zero count means the tween went
// away with its object, and did so without logging an error.
TEST_F(SlotEffectsTest, EffectsDieWithTheWidget) {
    int completed = 0;
    cell->PlayMergeEffect([&] { ++completed; });
    eng::Destroy(cell->gameObject());
    Advance(1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(T().IsTweening(cell));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(SlotEffectsTest, StartRecordsTheRectangleAndScale) {
    EXPECT_EQ(cell->RectTransform(), nullptr);
    // The rectangle is looked up on the first engine step, not on construction, so it reads null
    // until then.
    E().Step();
    EXPECT_EQ(cell->RectTransform(), cell->gameObject()->GetComponent<eng::RectTransform>());
}

}  // namespace
