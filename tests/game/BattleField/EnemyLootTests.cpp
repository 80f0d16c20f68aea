/*
 * Follows a dropped item from the enemy to the inventory in a booted battle scene. Start places
 * the enemy, boots, closes the inventory and records each arrival in a list; SeedDrop then fixes
 * the loot roll just before DropLoot. The tests run frames until the item's world icon gives way
 * to its interface icon and the item arrives, and the last one repeats this for the tutorial enemy
 * at two tutorial steps.
 */
#include "BattleField/EnemyView.h"

#include "BattleField/PauseType.h"
#include "BattleField/TutorEnemyView.h"
#include "Tutor/TutorHand.h"
#include "Tutor/TutorUi.h"
#include "Loot/LootDropIcon.h"
#include "Loot/LootDropIconUi.h"
#include "engine/ui/Canvas.h"
#include "support/LootScene.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

class EnemyLootTest : public LootSceneTest {
protected:
    EnemyView* Start(bool tutor = false) {
        // The enemy is placed before the boot, and its index is what finds the built view
        // afterwards.
        const int index = PlaceEnemy(1, {2.0f, 0.0f, 10.0f}, tutor);
        Boot();
        CloseInventory();
        EnemyView* enemy = Enemy(index);
        enemy->OnLootDropped.Add(this, [this](std::shared_ptr<EquipmentData> item) { arrived.push_back(item); });
        return enemy;
    }
    void SeedDrop() {
        // A roll of 75 or more drops an item. Call this directly before DropLoot, since another
        // random draw in between would use up the seeded roll.
        SeedFirstPercent([](int roll) { return roll >= 75; });
    }

    std::vector<std::shared_ptr<EquipmentData>> arrived;
};

// The item jumps out 5 units around the enemy in 0.5 s, flies to the inventory button in 0.5 s
// more and is stored there.
TEST_F(EnemyLootTest, ADroppedItemJumpsOutFliesToTheInventoryAndIsStored) {
    EnemyView* enemy = Start();
    SeedDrop();
    enemy->DropLoot();
    ASSERT_NE(enemy->LootData(), nullptr);
    EXPECT_TRUE(enemy->LootData()->Id() == "Axe_1" || enemy->LootData()->Id() == "Torch_1");
    auto worldIcons = E().FindObjectsOfType<LootDropIcon>();
    ASSERT_EQ(worldIcons.size(), 1u);
    eng::Ref<LootDropIcon> world(worldIcons.front());
    EXPECT_EQ(world->transform().parent(), enemy->transform().parent());
    glm::vec3 last = world->transform().position();
    const float landed = RunUntil([&] {
        // The reference turns false once the icon is destroyed, so the position is copied in every
        // frame while it still exists.
        if (world) last = world->transform().position();
        return !world;
    });
    EXPECT_NEAR(landed, 0.5f, FRAME);
    // Five times the level part of a random unit vector.
    EXPECT_LE(glm::distance(glm::vec2(last.x, last.z), glm::vec2(2.0f, 10.0f)), 5.0f);
    EXPECT_EQ(E().FindObjectsOfType<LootDropIconUi>().size(), 1u);

    const float flown = RunUntil([&] { return !arrived.empty(); });
    // Timed from the landing, which is itself known only to within a frame, hence the wider
    // tolerance.
    EXPECT_NEAR(flown, 0.5f, 2 * FRAME);
    EXPECT_EQ(arrived.front(), enemy->LootData());
    EXPECT_EQ(InventoryIds(), std::vector<std::string>{enemy->LootData()->Id()});
    EXPECT_TRUE(E().FindObjectsOfType<LootDropIconUi>().empty());
}

TEST_F(EnemyLootTest, TheInventoryHudIsOpenedForTheFlightOnlyWhenItIsNotOpen) {
    EnemyView* enemy = Start();
    ui->HideAdditional<EquipmentHudMediator>();
    const int others = ui->OpenedCount();
    SeedDrop();
    enemy->DropLoot();
    // Just past the 0.5 s jump, so the flight has begun and must have opened the HUD.
    Run(0.55f);
    EXPECT_TRUE(ui->IsOpened<EquipmentHudMediator>());
    EXPECT_EQ(ui->OpenedCount(), others + 1);
    SeedDrop();
    enemy->DropLoot();
    // Long enough for the second item's jump and flight. The HUD is already open, so the count of
    // opened windows must not grow again.
    Run(1.1f);
    EXPECT_EQ(ui->OpenedCount(), others + 1);
    EXPECT_EQ(InventoryCount(), 2);
}

TEST_F(EnemyLootTest, WithTheInventoryFullTheItemStillArrivesAndIsLost) {
    EnemyView* enemy = Start();
    FillInventory();
    const std::vector<std::string> before = InventoryIds();
    SeedDrop();
    enemy->DropLoot();
    Run(1.1f);
    // The arrival event still fires once, although the inventory keeps its old contents.
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(InventoryIds(), before);
}

// Two axes, each its own item in its own cell; an arrival at step 4 pauses for the tutorial and
// shows step 4's overlay pointing at the inventory button, lifted above it; at another step nothing.
class TutorEnemyLootTest : public EnemyLootTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorEnemyLootTest, TheTutorialEnemyDropsTwoAxesAndAnArrivalAtStepFourPausesForTheTutorial) {
    const int step = GetParam();
    EnemyView* enemy = Start(true);
    save.TutorialStepIndex = step;
    // No seeding here: the two axes must drop whatever the roll.
    enemy->DropLoot();
    Run(1.2f);
    ASSERT_EQ(arrived.size(), 2u);
    // Compares pointers, because both items have the same id.
    EXPECT_NE(arrived[0], arrived[1]);
    EXPECT_EQ(InventoryIds(), (std::vector<std::string>{"Axe_1", "Axe_1"}));
    EXPECT_TRUE(static_cast<TutorEnemyView*>(enemy)->IsCollectedLoot());
    eng::Button* button = inventoryHud->OpenCloseButton();
    EXPECT_EQ(battle->IsPausedByType(PauseType::Tutor), step == 4);
    EXPECT_EQ(button->gameObject()->GetComponent<eng::Canvas>() != nullptr, step == 4);
    EXPECT_TRUE(button->interactable);
    // Step 4's overlay, its hand on the button, once only.
    TutorUi* tutor = ui->CurrentTutorUi();
    ASSERT_EQ(tutor != nullptr, step == 4);
    if (tutor) {
        EXPECT_EQ(tutor->gameObject()->name, "Tutor_04");
        EXPECT_EQ(tutor->TutorHand()->transform().position(), button->transform().position());
    }
    EXPECT_TRUE(Errors().empty());
}

// Step 3 is the counter-case, with no pause, canvas or overlay.
INSTANTIATE_TEST_SUITE_P(Steps, TutorEnemyLootTest, ::testing::Values(4, 3));

}  // namespace
