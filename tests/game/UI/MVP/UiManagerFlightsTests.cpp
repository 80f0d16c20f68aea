#include "Loot/LootCoinsIconUi.h"
#include "Loot/LootDropIconUi.h"
#include "UI/MVP/UiManager.h"
#include "support/LootScene.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace {

class FlightsTest : public LootSceneTest {
protected:
    FlightsTest() {
        Boot();
        CloseInventory();
    }
    // An item's screen icon on the fly-icon layer, as the drop objects make it.
    eng::SceneObject* MakeIcon() {
        return E().SceneContainer()->InstantiateTemplate(eng::Resources::LoadTemplate(LOOT_DROP_ICON_UI_TEMPLATE_PATH),
                                                         ui->FlyIconHolderTransform());
    }
    glm::vec3 CoinCounter() const { return mainHud->CoinsIconTransform()->position(); }
};

// Whatever its drawn path time, an item's flight lasts 0.65 to 0.75 s: its scale takes 0.65 s.
TEST_F(FlightsTest, AnItemFlightStartsOverItsWorldPointAndEndsScaledAtTheTarget) {
    const glm::vec3 world{-1.0f, 0.0f, 9.0f};
    const glm::vec3 target{900.0f, 1000.0f, 0.0f};
    constexpr int FLIGHTS = 12;
    std::vector<float> ends(FLIGHTS, -1.0f);
    std::vector<eng::Ref<eng::SceneObject>> icons;
    for (int i = 0; i < FLIGHTS; ++i) {
        eng::SceneObject* icon = MakeIcon();
        icons.emplace_back(icon);
        ui->StartFlyIconFromWorldPosition(icon->transform(), world, target,
                                          [this, &ends, &icons, i] {
                                              // The icon is gone before the callback runs.
                                              EXPECT_FALSE(icons[i]);
                                              ends[i] = static_cast<float>(E().time().time);
                                          },
                                          0.65f);
        const glm::vec2 start = OnScreen(world);
        EXPECT_NEAR(icon->transform().position().x, start.x, 0.01f);
        EXPECT_NEAR(icon->transform().position().y, start.y, 0.01f);
    }
    const double started = E().time().time;
    Run(0.66f);
    for (auto& icon : icons)
        if (icon) {
            EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.65f);
        }
    Run(0.2f);
    for (float end : ends) {
        EXPECT_GE(end - started, 0.65f);
        EXPECT_LE(end - started, 0.75f + FRAME);
    }
}

TEST_F(FlightsTest, AFlightWithoutACallbackStillDestroysItsIcon) {
    eng::Ref<eng::SceneObject> icon(MakeIcon());
    ui->StartFlyIconFromWorldPosition(icon->transform(), {0.0f, 0.0f, 9.0f}, CoinCounter(), {}, 1.0f);
    Run(0.8f);
    EXPECT_FALSE(icon);
}

// A sale coin is made by the flight itself and lasts exactly its drawn time; it keeps its scale.
TEST_F(FlightsTest, ASaleCoinFliesFromTheCanvasToTheCoinCounterInItsDrawnTime) {
    random.Seed(5);
    eng::SetCurrentRandom(&random);
    eng::Random replay(5);
    replay.Range(UiManager::COIN_FLIGHT_MIN_ARC, UiManager::COIN_FLIGHT_MAX_ARC);
    const float duration = replay.Range(UiManager::FLIGHT_MIN_SECONDS, UiManager::FLIGHT_MAX_SECONDS);

    bool arrived = false;
    ui->StartFlyCoinIconFromCanvasPosition(40, {300.0f, 400.0f, 0.0f}, [&] { arrived = true; });
    auto coins = E().FindObjectsOfType<LootCoinsIconUi>();
    ASSERT_EQ(coins.size(), 1u);
    eng::Ref<eng::SceneObject> coin(coins.front()->gameObject());
    EXPECT_EQ(coin->transform().position(), glm::vec3(300.0f, 400.0f, 0.0f));
    const float took = RunUntil([&] { return arrived; });
    EXPECT_GE(took, duration);
    EXPECT_LE(took, duration + FRAME);
    EXPECT_FALSE(coin);
}

TEST_F(FlightsTest, ASaleCoinWithoutAMainHudIsBookedAtOnce) {
    ui->HideAdditional<MainHudMediator>();
    bool arrived = false;
    eng::Sequence flight = ui->StartFlyCoinIconFromCanvasPosition(40, {300.0f, 400.0f, 0.0f}, [&] { arrived = true; });
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(flight.IsActive());
    EXPECT_TRUE(E().FindObjectsOfType<LootCoinsIconUi>().empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{"No main HUD to fly coins to; the coins are booked at once"});
}

// Stopping every tween (the end of a run) stops a flight where it is: no callback, the icon
// stays; the flight's on-kill hears of it.
TEST_F(FlightsTest, AStoppedFlightNeitherCompletesNorDestroysItsIcon) {
    eng::Ref<eng::SceneObject> icon(MakeIcon());
    bool arrived = false, stopped = false;
    ui->StartFlyIconFromWorldPosition(icon->transform(), {0.0f, 0.0f, 9.0f}, CoinCounter(), [&] { arrived = true; },
                                      0.65f)
        .OnKill([&] { stopped = true; });
    Run(0.3f);
    eng::Tweens().KillAll();
    Run(1.0f);
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(icon);
}

}  // namespace
