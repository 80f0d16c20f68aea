#include "BattleField/StaticDropItems/ChestDropLoot.h"

#include "BattleField/PauseType.h"
#include "Loot/LootDropIcon.h"
#include "support/LootScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ChestTest : public LootSceneTest {
protected:
    // A chest of stage 1 at `at`, the stage played with the hero standing at the spawn point.
    ChestDropLoot* Start(glm::vec3 at = {0.0f, 0.0f, 20.0f}, glm::vec3 scale = glm::vec3(1.0f), bool active = true) {
        const int index = Place(CHEST_TEMPLATE_PATH, 1, at);
        drops[index].scale = scale;
        drops[index].active = active;
        Boot();
        CloseInventory();
        return Placed<ChestDropLoot>(index);
    }
    void MoveHero(glm::vec3 to) { heroView->transform().SetPosition(to); }
    bool ChestPaused() const { return battle->IsPausedByType(PauseType::ChestOpen); }
};

// Items leave at 0, 0.25 and 0.5 s and land in a row 6 ahead of the hero; the first arrives after
// 2.75 to 2.85 s, and the chest grows, shrinks to nothing and lifts its pause 3.9 to 4.0 s after
// it opened, when all three items are in.
TEST_F(ChestTest, AChestNearTheHeroPausesDropsThreeItemsAndShrinksAwayAfterTheFirstArrives) {
    ChestDropLoot* chest = Start();
    Frame(2);
    EXPECT_FALSE(chest->IsOpened());  // 20 away
    MoveHero({0.0f, 0.0f, 12.5f});
    Frame();
    ASSERT_TRUE(chest->IsOpened());
    EXPECT_TRUE(ChestPaused());
    EXPECT_EQ(hero->CurrentState(), WarriorState::Stop);
    EXPECT_TRUE(hero->IsInAction());  // the loot pose

    EXPECT_EQ(E().FindObjectsOfType<LootDropIcon>().size(), 1u);
    Run(0.25f);
    EXPECT_EQ(E().FindObjectsOfType<LootDropIcon>().size(), 2u);
    Run(0.25f);
    EXPECT_EQ(E().FindObjectsOfType<LootDropIcon>().size(), 3u);
    Run(0.75f);  // every one has landed
    std::vector<float> xs;
    for (LootDropIcon* icon : E().FindObjectsOfType<LootDropIcon>()) {
        EXPECT_FLOAT_EQ(icon->transform().position().z, 18.5f);
        EXPECT_FLOAT_EQ(icon->transform().position().y, 0.0f);
        xs.push_back(icon->transform().position().x);
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_FLOAT_EQ(xs[0], -1.1f);
    EXPECT_FLOAT_EQ(xs[1], 0.0f);
    EXPECT_FLOAT_EQ(xs[2], 1.1f);

    const float opened = 1.25f;
    const float first = opened + RunUntil([&] { return InventoryCount() > 0; });
    EXPECT_GE(first, 2.75f);
    EXPECT_LE(first, 2.85f + 2 * FRAME);
    EXPECT_TRUE(ChestPaused());
    const float lifted = first + RunUntil([&] { return !ChestPaused(); });
    EXPECT_GE(lifted, 3.9f);
    EXPECT_LE(lifted, 4.0f + 3 * FRAME);
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_EQ(chest->transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(InventoryCount(), 3);
    EXPECT_FALSE(battle->IsPaused());
}

// Paused or not: here the inventory is open.
TEST_F(ChestTest, AChestOpensAsSoonAsTheHeroHasPassedItEvenWhileTheBattleIsPaused) {
    ChestDropLoot* chest = Start({20.0f, 0.0f, 5.0f});
    inventoryHud->OpenInventory();
    ASSERT_TRUE(battle->IsPaused());
    MoveHero({0.0f, 0.0f, 4.9f});
    Frame();
    EXPECT_FALSE(chest->IsOpened());
    MoveHero({0.0f, 0.0f, 5.1f});
    Frame();
    EXPECT_TRUE(chest->IsOpened());
}

TEST_F(ChestTest, AChestWithoutItemsStillShrinksAndLiftsItsPause) {
    config.SetLevelDropData({});
    ChestDropLoot* chest = Start();
    MoveHero({0.0f, 0.0f, 15.0f});
    Frame();
    ASSERT_TRUE(chest->IsOpened());
    EXPECT_TRUE(ChestPaused());
    Run(1.2f);
    EXPECT_FALSE(ChestPaused());
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_EQ(Errors(), std::vector<std::string>{"No loot rows for location 1 stage 1"});
}

// Closed by the stage starting anew while it opens: the items it had dropped still arrive, the
// rest never come out, its pause goes at once and it stays, closed, at its size.
TEST_F(ChestTest, AChestClosedWhileOpeningStopsItsDropAndLiftsItsPause) {
    ChestDropLoot* chest = Start({0.0f, 0.0f, 20.0f}, glm::vec3(2.0f));
    MoveHero({0.0f, 0.0f, 15.0f});
    Frame();
    Run(0.3f);  // two items are out
    loot->EnableDropObjectsByLocationIndex(1);
    EXPECT_FALSE(ChestPaused());
    EXPECT_FALSE(chest->IsOpened());
    EXPECT_TRUE(chest->transform().Find("ClosedSparkle")->gameObject()->activeSelf());
    MoveHero({0.0f, 0.0f, 0.0f});
    Run(4.0f);
    EXPECT_EQ(InventoryCount(), 2);
    EXPECT_TRUE(chest->gameObject()->activeSelf());
    EXPECT_FALSE(chest->IsOpened());
    EXPECT_EQ(chest->transform().localScale(), glm::vec3(2.0f));
    EXPECT_FALSE(battle->IsPaused());
}

// A chest the scene left inactive has not run its on-creation when the loot service first closes
// it: it keeps the size the scene gave it.
TEST_F(ChestTest, AChestClosedBeforeItWasEverActiveKeepsItsSize) {
    ChestDropLoot* chest = Start({0.0f, 0.0f, 20.0f}, glm::vec3(1.5f), false);
    EXPECT_TRUE(chest->gameObject()->activeSelf());  // shown with its stage
    EXPECT_EQ(chest->transform().localScale(), glm::vec3(1.5f));
    EXPECT_EQ(chest->BaseScale(), glm::vec3(1.5f));
}

TEST_F(ChestTest, WithTheInventoryFullTheItemsStillFlyAndTheChestStillShrinks) {
    ChestDropLoot* chest = Start();
    FillInventory();
    const std::vector<std::string> before = InventoryIds();
    MoveHero({0.0f, 0.0f, 15.0f});
    Frame();
    Run(4.2f);
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_FALSE(ChestPaused());
    EXPECT_EQ(InventoryIds(), before);
}

TEST_F(ChestTest, AChestOpenedWithoutAnInventoryHudShowsOne) {
    ChestDropLoot* chest = Start();
    ui->HideAdditional<EquipmentHudMediator>();
    MoveHero({0.0f, 0.0f, 15.0f});
    Frame();
    ASSERT_TRUE(chest->IsOpened());
    EXPECT_TRUE(ui->IsOpened<EquipmentHudMediator>());
    Run(4.2f);
    EXPECT_EQ(InventoryCount(), 3);
}

}  // namespace
