#include "Managers/LootManager.h"

#include "BattleField/PauseType.h"
#include "support/LootScene.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

using Items = std::vector<std::shared_ptr<EquipmentData>>;

class LootManagerTest : public LootSceneTest {
protected:
    std::vector<std::string> Ids(const Items& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item ? item->Id() : "-");
        return ids;
    }
    // The kinds drawn over many batches of GetLootData(count, percent).
    std::set<std::string> Drawn(int count, int percent, int batches = 200) {
        std::set<std::string> ids;
        for (int i = 0; i < batches; ++i)
            for (const std::string& id : Ids(loot->GetLootData(count, percent))) ids.insert(id);
        return ids;
    }
};

// ---- coins ---------------------------------------------------------------------------------

struct CoinCase {
    int location;
    int stage;
    std::set<int> amounts;  // every amount that may come out, each seen in 400 draws
};

class LootCoinsTest : public LootManagerTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(LootCoinsTest, ABarrelsCoinsFollowTheLocationAndStage) {
    Boot();
    save.LocationIndex = GetParam().location;
    save.StageIndex = GetParam().stage;
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(loot->GetCoinsAmount());
    EXPECT_EQ(seen, GetParam().amounts);
}

INSTANTIATE_TEST_SUITE_P(Table, LootCoinsTest,
                         ::testing::Values(CoinCase{1, 1, {10}}, CoinCase{1, 2, {20}}, CoinCase{1, 3, {30, 40}},
                                           CoinCase{2, 1, {40, 50, 60, 70}},
                                           // Below the first step: n stays 1.
                                           CoinCase{0, 0, {10}}, CoinCase{-5, 1, {10}}));

TEST_F(LootManagerTest, CoinsAreCappedAtStepOneHundredEvenForIndexesThatWouldOverflow) {
    Boot();
    for (auto [location, stage] : {std::pair{34, 1}, std::pair{INT_MAX, INT_MAX}}) {
        save.LocationIndex = location;
        save.StageIndex = stage;
        int lowest = INT_MAX, highest = 0;
        for (int i = 0; i < 3000; ++i) {
            const int coins = loot->GetCoinsAmount();
            EXPECT_EQ(coins % 10, 0);
            lowest = std::min(lowest, coins);
            highest = std::max(highest, coins);
        }
        EXPECT_GE(lowest, 1000) << location;
        EXPECT_LE(highest, 9990) << location;
        EXPECT_GT(highest - lowest, 7000) << location;
    }
}

// ---- loot rolls ----------------------------------------------------------------------------

TEST_F(LootManagerTest, TheSpecialPercentChoosesThePoolAndIsClamped) {
    Boot();
    EXPECT_EQ(Drawn(1, 0), (std::set<std::string>{"Axe_1", "Torch_1"}));
    EXPECT_EQ(Drawn(1, -5), (std::set<std::string>{"Axe_1", "Torch_1"}));
    EXPECT_EQ(Drawn(1, 100), (std::set<std::string>{"Sword_2"}));
    EXPECT_EQ(Drawn(1, 150), (std::set<std::string>{"Sword_2"}));
    EXPECT_EQ(Drawn(1, 20), (std::set<std::string>{"Axe_1", "Torch_1", "Sword_2"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LootManagerTest, ABatchHoldsDifferentKindsAsFarAsTheRowsAllow) {
    Boot();
    for (int i = 0; i < 50; ++i) {
        const Items items = loot->GetLootData(3, 20);
        ASSERT_EQ(items.size(), 3u);
        // Two ordinary kinds and one rare: all three, each once.
        const std::vector<std::string> ids = Ids(items);
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), (std::set<std::string>{"Axe_1", "Torch_1", "Sword_2"}));
        for (const auto& item : items) EXPECT_EQ(item->CurrentMergeProgress(), 0);
    }
    EXPECT_TRUE(loot->GetLootData(0, 20).empty());
    EXPECT_TRUE(loot->GetLootData(-2, 20).empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LootManagerTest, OneKindOnlyTakesTheFiftyFirstDrawWithAnErrorLine) {
    Boot();
    save.StageIndex = 2;  // Mace_1 only, and no rare row
    EXPECT_EQ(Ids(loot->GetLootData(3, 20)), (std::vector<std::string>{"Mace_1", "Mace_1", "Mace_1"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>(2, "Too many attempts to get loot data, breaking loop.")));
}

TEST_F(LootManagerTest, ADrawnPoolWithoutRowsGivesWayToTheOtherAndBothEmptyDrawNothing) {
    Boot();
    save.StageIndex = 2;  // no rare row: every candidate comes from the ordinary one
    EXPECT_EQ(Ids(loot->GetLootData(1, 100)), std::vector<std::string>{"Mace_1"});
    EXPECT_TRUE(Errors().empty());
    save.StageIndex = 3;  // nothing at all
    EXPECT_TRUE(loot->GetLootData(3, 20).empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{"No loot rows for location 1 stage 3"});
}

}  // namespace

namespace {

// ---- registration and stages ---------------------------------------------------------------

TEST_F(LootManagerTest, StartUpRegistersTheStagesDropObjectsClosedAndShowsTheSavedStages) {
    const int barrel = Place(BARREL_TEMPLATE_PATH, 1, {-2.0f, 0.0f, 9.0f});
    const int chest = Place(CHEST_TEMPLATE_PATH, 1, {2.0f, 0.0f, 20.0f});
    const int later = Place(BARREL_TEMPLATE_PATH, 2, {0.0f, 0.0f, 109.0f});
    const int unplayed = Place(BARREL_TEMPLATE_PATH, 0, {0.0f, 0.0f, -90.0f});
    Boot();
    ASSERT_EQ(loot->StaticDropObjects().size(), 3u);  // entry 0 is not a stage
    EXPECT_EQ(Placed<BarrelDropLoot>(barrel)->LocationIndex, 1);
    EXPECT_EQ(Placed<ChestDropLoot>(chest)->LocationIndex, 1);
    EXPECT_EQ(Placed<BarrelDropLoot>(later)->LocationIndex, 2);
    EXPECT_TRUE(placedObjects[barrel]->activeSelf());
    EXPECT_TRUE(placedObjects[chest]->activeSelf());
    EXPECT_FALSE(placedObjects[later]->activeSelf());
    EXPECT_TRUE(placedObjects[unplayed]->activeSelf());  // left as the scene made it

    Placed<BarrelDropLoot>(barrel)->DropLoot();
    ASSERT_TRUE(Placed<BarrelDropLoot>(barrel)->IsOpened());
    loot->EnableDropObjectsByLocationIndex(2);
    EXPECT_FALSE(Placed<BarrelDropLoot>(barrel)->IsOpened());
    EXPECT_FALSE(placedObjects[barrel]->activeSelf());
    EXPECT_FALSE(placedObjects[chest]->activeSelf());
    EXPECT_TRUE(placedObjects[later]->activeSelf());
}

// During a tutorial (and while one is pending) its barrel keeps whatever state it has; once the
// tutorial is off it is a barrel of its stage like any other.
TEST_F(LootManagerTest, StagesLeaveTheTutorialBarrelAloneUntilTheTutorialIsOff) {
    const int tutor = Place(BARREL_TUTOR_TEMPLATE_PATH, 1, {-2.0f, 0.0f, 9.0f});
    Boot();
    auto* barrel = Placed<BarrelTutorDropLoot>(tutor);
    for (int step : {-1, 0, 3, 6}) {
        save.TutorialStepIndex = step;
        barrel->DropLoot();
        loot->EnableDropObjectsByLocationIndex(2);
        EXPECT_TRUE(barrel->IsOpened()) << step;
        EXPECT_TRUE(barrel->gameObject()->activeSelf()) << step;
    }
    save.TutorialStepIndex = -2;
    loot->EnableDropObjectsByLocationIndex(2);
    EXPECT_FALSE(barrel->IsOpened());
    EXPECT_FALSE(barrel->gameObject()->activeSelf());
    loot->EnableDropObjectsByLocationIndex(1);
    EXPECT_TRUE(barrel->gameObject()->activeSelf());
}

// ---- taps ----------------------------------------------------------------------------------

// Taps reach the barrels through the screen only at the tutorial's barrel step; at its other
// steps the tutorial's pause changes nothing, so that presses in the open inventory open nothing
// behind it.
TEST_F(LootManagerTest, TapsOpenABarrelOnlyWhenTheStageIsPlayedOrAtTheTutorialsBarrelStep) {
    const int index = Place(BARREL_TEMPLATE_PATH, 1, {-1.0f, 0.0f, 9.0f});
    Boot();
    CloseInventory();
    auto* barrel = Placed<BarrelDropLoot>(index);
    const glm::vec2 at = OnScreen(barrel->transform().position() + glm::vec3(0.0f, 0.7f, 0.0f));
    ASSERT_GT(at.x, 0.0f);
    ASSERT_GT(at.y, 0.0f);
    // A control of the UI canvas over the barrel's point, shown only when a case asks for it.
    eng::Image* cover = MakeImage("Cover", ui->Canvas()->transform(), at);
    cover->gameObject()->SetActive(false);

    struct Case {
        const char* name;
        int step;
        bool overUi;
        std::vector<PauseType> pauses;
        bool opens;
    };
    const std::vector<PauseType> allPauses = {PauseType::Tutor, PauseType::LevelEndReached, PauseType::InventoryOpen};
    const Case cases[] = {
        {"free", -2, false, {}, true},
        {"over the UI", -2, true, {}, false},
        {"inventory open", -2, false, {PauseType::InventoryOpen}, false},
        {"before the stage", -2, false, {PauseType::LevelEndReached}, false},
        {"chest opening", -2, false, {PauseType::ChestOpen}, true},
        {"barrel step, over the UI", 0, true, {PauseType::Tutor}, true},
        {"barrel step, before the stage", 0, false, allPauses, true},
        {"barrel step without its pause, over the UI", 0, true, {}, false},
        {"equip step, over the UI", 2, true, {PauseType::Tutor}, false},
        {"equip step, inventory open", 2, false, {PauseType::Tutor, PauseType::InventoryOpen}, false},
        {"merge step, inventory open", 5, false, {PauseType::Tutor, PauseType::InventoryOpen}, false},
        {"stage step, free", 4, false, {}, true},
    };
    for (const Case& c : cases) {
        save.TutorialStepIndex = -2;
        loot->EnableDropObjectsByLocationIndex(1);
        save.TutorialStepIndex = c.step;
        cover->gameObject()->SetActive(c.overUi);
        for (PauseType p : c.pauses) battle->SetPause(p, true);
        input->OnInputDown.Raise(at);
        EXPECT_EQ(barrel->IsOpened(), c.opens) << c.name;
        for (PauseType p : c.pauses) battle->SetPause(p, false);
    }
}

TEST_F(LootManagerTest, AChestOnTheTapLayerTakesTheTapAndOpensNothing) {
    const int chest = Place(CHEST_TEMPLATE_PATH, 1, {0.0f, 0.0f, 9.0f});
    const int barrel = Place(BARREL_TEMPLATE_PATH, 1, {0.0f, 0.0f, 14.0f});
    Boot();
    CloseInventory();
    Tap(Placed<BarrelDropLoot>(barrel));  // the chest stands in front of it
    TapAt(placedObjects[chest]->transform().position() + glm::vec3(0.0f, 0.7f, 0.0f));
    EXPECT_FALSE(Placed<BarrelDropLoot>(barrel)->IsOpened());
    EXPECT_FALSE(Placed<ChestDropLoot>(chest)->IsOpened());
    TapAt({30.0f, 0.0f, 9.0f});  // nothing there
    EXPECT_TRUE(Errors().empty());
}

// A barrel whose item is still flying when the stage closes it, then opened again, stores only
// the new opening's item, once; the old item's arrival leaves the barrel alone.
TEST_F(LootManagerTest, AReopenedBarrelStoresItsNewItemOnce) {
    const int index = Place(BARREL_TEMPLATE_PATH, 1, {-1.0f, 0.0f, 9.0f});
    Boot();
    CloseInventory();
    auto* barrel = Placed<BarrelDropLoot>(index);
    SeedFirstPercent([](int roll) { return roll < BarrelDropLoot::ITEM_CHANCE_PERCENT; });
    Tap(barrel);
    ASSERT_TRUE(barrel->HasItemInFlight());
    Run(1.0f);
    loot->EnableDropObjectsByLocationIndex(1);
    EXPECT_EQ(barrel->OnLootDropped.Count(), 0);  // closing released the store handler
    SeedFirstPercent([](int roll) { return roll < BarrelDropLoot::ITEM_CHANCE_PERCENT; });
    Tap(barrel);
    ASSERT_TRUE(barrel->HasItemInFlight());

    // The first item lands now, 2.25 to 2.35 s after its tap.
    Run(1.4f);
    EXPECT_EQ(InventoryCount(), 0);
    EXPECT_TRUE(barrel->gameObject()->activeSelf());
    Run(1.0f);
    EXPECT_EQ(InventoryCount(), 1);
    EXPECT_FALSE(barrel->gameObject()->activeSelf());
    EXPECT_EQ(barrel->OnLootDropped.Count(), 0);
}

// ---- the tutorial's first step -------------------------------------------------------------

TEST_F(LootManagerTest, APendingTutorialStartsAtItsBarrelWhichMovesItOn) {
    save.TutorialStepIndex = -1;
    const int index = Place(BARREL_TUTOR_TEMPLATE_PATH, 1, {-1.0f, 0.0f, 9.0f});
    Boot();
    auto* barrel = Placed<BarrelTutorDropLoot>(index);
    EXPECT_EQ(save.TutorialStepIndex, 0);
    EXPECT_TRUE(battle->IsPausedByType(PauseType::Tutor));
    EXPECT_TRUE(inventoryHud->IsClosed());
    EXPECT_EQ(barrel->OnOpen.Count(), 1);

    // Tapped during the start-up pause, through the tutorial.
    Tap(barrel);
    EXPECT_TRUE(barrel->IsOpened());
    EXPECT_EQ(save.TutorialStepIndex, 1);
    EXPECT_EQ(barrel->OnOpen.Count(), 0);
    EXPECT_TRUE(battle->IsPausedByType(PauseType::Tutor));  // the inventory carries it on
    // An axe always, besides its coins.
    Run(2.5f);
    EXPECT_EQ(InventoryIds(), std::vector<std::string>{"Axe_1"});
    EXPECT_GT(save.Coins(), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LootManagerTest, APendingTutorialWithoutItsBarrelDoesNotStart) {
    save.TutorialStepIndex = -1;
    Place(BARREL_TEMPLATE_PATH, 1, {-1.0f, 0.0f, 9.0f});
    Boot();
    EXPECT_EQ(save.TutorialStepIndex, -1);
    EXPECT_FALSE(battle->IsPausedByType(PauseType::Tutor));
    EXPECT_EQ(Errors(), std::vector<std::string>{"No tutorial barrel among the drop objects; the tutorial does not start"});
}

}  // namespace
