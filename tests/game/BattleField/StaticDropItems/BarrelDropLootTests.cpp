#include "BattleField/StaticDropItems/BarrelDropLoot.h"

#include "Loot/LootCoinsIcon.h"
#include "Loot/LootCoinsIconUi.h"
#include "Loot/LootDropIcon.h"
#include "Loot/LootDropIconUi.h"
#include "support/LootScene.h"

#include <gtest/gtest.h>

namespace {

class BarrelTest : public LootSceneTest {
protected:
    // A barrel of stage 1 in view, the stage played, and the next roll deciding its item.
    BarrelDropLoot* Start(bool withItem) {
        const int index = Place(BARREL_TEMPLATE_PATH, 1, {-1.0f, 0.0f, 9.0f});
        Boot();
        CloseInventory();
        save.OnCoinsAmountChanged.Add(this, [this] { ++coinChanges; });
        SeedFirstPercent([withItem](int roll) { return (roll < BarrelDropLoot::ITEM_CHANCE_PERCENT) == withItem; });
        return Placed<BarrelDropLoot>(index);
    }
    template <class T>
    int Count() {
        return static_cast<int>(E().FindObjectsOfType<T>().size());
    }
    bool OpenModelShown(BarrelDropLoot* barrel) const {
        return barrel->transform().Find("Open")->gameObject()->activeSelf() &&
               !barrel->transform().Find("Closed")->gameObject()->activeSelf();
    }

    int coinChanges = 0;
};

// Coins and the item jump out together; the first coin to reach the counter books the whole
// amount; the item reaches the inventory 2.25 to 2.35 s after the tap, and the barrel goes.
TEST_F(BarrelTest, ATappedBarrelsItemAndCoinsFlyInAndTheBarrelGoesWithTheItem) {
    BarrelDropLoot* barrel = Start(true);
    Tap(barrel);
    EXPECT_TRUE(barrel->IsOpened());
    EXPECT_TRUE(OpenModelShown(barrel));
    EXPECT_EQ(Count<LootCoinsIcon>(), BarrelDropLoot::COIN_ICONS);
    EXPECT_EQ(Count<LootDropIcon>(), 1);

    std::vector<std::string> arrived;
    barrel->OnLootDropped.Add(this, [&](std::shared_ptr<EquipmentData> item) { arrived.push_back(item->Id()); });
    const float at = RunUntil([&] { return !arrived.empty(); });
    EXPECT_GE(at, 2.25f - FRAME);
    EXPECT_LE(at, 2.35f + FRAME);
    EXPECT_EQ(InventoryIds(), arrived);
    EXPECT_FALSE(barrel->gameObject()->activeSelf());

    Run(1.0f);
    EXPECT_EQ(save.Coins(), 10);  // location 1, stage 1
    EXPECT_EQ(coinChanges, 1);
    EXPECT_EQ(Count<LootCoinsIcon>() + Count<LootCoinsIconUi>() + Count<LootDropIcon>() + Count<LootDropIconUi>(), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BarrelTest, ABarrelWithoutAnItemStillGivesItsCoinsAndStaysOpen) {
    BarrelDropLoot* barrel = Start(false);
    Tap(barrel);
    EXPECT_FALSE(barrel->HasItemInFlight());
    EXPECT_EQ(Count<LootDropIcon>(), 0);
    Run(3.0f);
    EXPECT_EQ(save.Coins(), 10);
    EXPECT_TRUE(barrel->IsOpened());
    EXPECT_TRUE(barrel->gameObject()->activeSelf());
    EXPECT_EQ(InventoryCount(), 0);
}

TEST_F(BarrelTest, AnOpenOrHiddenBarrelDropsNothing) {
    BarrelDropLoot* barrel = Start(false);
    barrel->DropLoot();
    barrel->DropLoot();
    EXPECT_EQ(Count<LootCoinsIcon>(), BarrelDropLoot::COIN_ICONS);
    loot->EnableDropObjectsByLocationIndex(2);  // closed, and hidden with its stage
    barrel->DropLoot();
    EXPECT_FALSE(barrel->IsOpened());
    EXPECT_EQ(Count<LootCoinsIcon>(), BarrelDropLoot::COIN_ICONS);
}

TEST_F(BarrelTest, WithTheInventoryFullTheItemStillFliesButIsLost) {
    BarrelDropLoot* barrel = Start(true);
    FillInventory();
    const std::vector<std::string> before = InventoryIds();
    Tap(barrel);
    Run(2.5f);
    EXPECT_FALSE(barrel->gameObject()->activeSelf());
    EXPECT_EQ(InventoryIds(), before);
    EXPECT_EQ(Count<LootDropIconUi>(), 0);
}

TEST_F(BarrelTest, CoinsLandingWithNoMainHudAreBookedAtOnceWithOneErrorLine) {
    BarrelDropLoot* barrel = Start(false);
    ui->HideAdditional<MainHudMediator>();
    Tap(barrel);
    Run(1.4f);
    EXPECT_EQ(save.Coins(), 0);
    Run(0.4f);  // every coin has landed by 1.6 s
    EXPECT_EQ(save.Coins(), 10);
    EXPECT_EQ(coinChanges, 1);
    EXPECT_EQ(Count<LootCoinsIconUi>(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{"No main HUD to fly coins to; the coins are booked at once"});
}

// The end of a run stops every tween: coins on their way are booked once, whether still jumping
// (at 0.5 s) or already flying (at 1.9 s); an item on its way is not.
class BarrelStoppedTest : public BarrelTest, public ::testing::WithParamInterface<float> {};

TEST_P(BarrelStoppedTest, CoinsStoppedByTheEndOfARunAreBookedOnceAndTheItemIsNot) {
    BarrelDropLoot* barrel = Start(true);
    Tap(barrel);
    Run(GetParam());
    EXPECT_EQ(save.Coins(), 0);
    eng::Tweens().KillAll();
    EXPECT_EQ(save.Coins(), 10);
    EXPECT_EQ(coinChanges, 1);
    Run(1.0f);
    EXPECT_EQ(InventoryCount(), 0);
    EXPECT_EQ(save.Coins(), 10);
}

INSTANTIATE_TEST_SUITE_P(Moments, BarrelStoppedTest, ::testing::Values(0.5f, 1.9f));

}  // namespace
