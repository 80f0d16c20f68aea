/*
 * Boots a loot scene and reads the main HUD back through scene objects found by name: label texts,
 * slider value, flash alpha and icon scale. Coins and hits reach the HUD through events, so their
 * first effect is checked with no frame in between, while the hero's position is picked up on a
 * frame and tweens need time to run. The last test closes the HUD and counts the handlers that
 * remain.
 */
#include "UI/Huds/MainHud/MainHudMediator.h"

#include "BattleField/PauseType.h"
#include "support/LootScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class MainHudTest : public LootSceneTest {
protected:
    template <class T>
    T* Part(const char* name) {
        // Null when the object or the component is missing; Label and Flash read through the
        // result, so the names they use must exist in the scene.
        eng::SceneObject* o = E().Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string Label(const char* name) { return Part<eng::Text>(name)->text; }
    eng::Transform* CoinIcon() { return mainHud->CoinsIconTransform(); }
    float Flash() { return Part<eng::Image>("DamageImage")->color.a; }
};

// Stage views 0 to 3 make three stages; the record at location 1, stage 2.
TEST_F(MainHudTest, TheLabelsShowTheLevelTheNextLevelAndTheStage) {
    save.StageIndex = 2;
    Boot();
    ASSERT_NE(mainHud, nullptr);
    EXPECT_EQ(Label("LvlText"), "LVL1");
    EXPECT_EQ(Label("NextLvlText"), "2");
    EXPECT_EQ(Label("StageCounterText"), "STAGE 2/3");
    EXPECT_EQ(Label("CoinsText"), "0");
    EXPECT_EQ(mainHud->Model()->TotalStage, 3);
}

TEST_F(MainHudTest, TheSliderFollowsTheHerosWayAlongTheStageEveryFrame) {
    Boot();
    EXPECT_FLOAT_EQ(Part<eng::Slider>("ProgressSlider")->value(), 0.0f);
    // Both samples fit a way of 40 units from z = 0: 10 / 40 = 0.25 here, 40 / 40 = 1 below.
    heroView->transform().SetPosition({0.0f, 0.0f, 10.0f});
    Frame();
    EXPECT_FLOAT_EQ(Part<eng::Slider>("ProgressSlider")->value(), 0.25f);
    heroView->transform().SetPosition({0.0f, 0.0f, 40.0f});
    Frame();
    EXPECT_FLOAT_EQ(Part<eng::Slider>("ProgressSlider")->value(), 1.0f);
}

TEST_F(MainHudTest, RisingCoinsPunchTheCoinIconAndFallingOnesOnlyChangeTheText) {
    Boot();
    save.Coins(25);
    EXPECT_EQ(Label("CoinsText"), "25");
    EXPECT_TRUE(eng::Tweens().IsTweening(CoinIcon()));
    Frame(4);
    EXPECT_GT(CoinIcon()->localScale().x, 1.0f);  // the punch outlives the frame's reset to rest
    Run(0.3f);
    EXPECT_EQ(CoinIcon()->localScale(), glm::vec3(1.0f));
    save.Coins(5);
    EXPECT_EQ(Label("CoinsText"), "5");
    EXPECT_FALSE(eng::Tweens().IsTweening(CoinIcon()));
    // These frames would reveal a punch that starts late.
    Frame(4);
    EXPECT_EQ(CoinIcon()->localScale(), glm::vec3(1.0f));
}

// Each hit flashes the screen from clear to 0.45 and back in half a second; a hit during a flash
// starts it again from clear.
TEST_F(MainHudTest, AHitFlashesTheDamageImageAndANewHitRestartsIt) {
    Boot();
    CloseInventory();
    ASSERT_FALSE(battle->IsPaused());
    EXPECT_EQ(Flash(), 0.0f);
    hero->TakeDamage(1.0f, true);
    Run(0.125f);
    const float rising = Flash();
    EXPECT_GT(rising, 0.0f);
    hero->TakeDamage(1.0f, false);
    EXPECT_EQ(Flash(), 0.0f);
    // This is the second flash's peak; the first, had it run on, would be at 0.375 s and already
    // fading.
    Run(0.25f);
    EXPECT_NEAR(Flash(), 0.45f, 1e-4f);
    Run(0.25f);
    EXPECT_NEAR(Flash(), 0.0f, 1e-4f);
    EXPECT_FALSE(eng::Tweens().IsTweening(Part<eng::Image>("DamageImage")));
}

TEST_F(MainHudTest, ClosingTheHudLeavesTheRecordTheHeroAndTheTimer) {
    Boot();
    // The timer may have other listeners, so the HUD's single handler is measured as a drop of
    // one.
    const int ticks = timer.OnTick.Count();
    ui->HideAdditional<MainHudMediator>();
    EXPECT_EQ(save.OnCoinsAmountChanged.Count(), 0);
    EXPECT_EQ(hero->OnDamageTaken.Count(), 0);
    EXPECT_EQ(timer.OnTick.Count(), ticks - 1);
}

}  // namespace
