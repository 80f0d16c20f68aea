/*
 * Plays whole pointer gestures on the open inventory screen and compares the outcome in the hero's
 * live items with the save record. A press lifts an item out of the hero's data, and the release
 * places, merges, swaps, sells or returns it. Other tests cover what hangs on opening and closing:
 * battle pauses, camera, stage start, and a drag cut short. Pointer events act at once, so most
 * checks follow without a frame; effects, flying coins and slides need stepped frames.
 */
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"

#include "UI/Custom/MergeProgress.h"
#include "engine/render/Shader.h"
#include "game/UI/Huds/EquipmentHud/EquipmentHudFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Slot = EquipmentSlot;

class EquipmentHudMediatorTest : public EquipmentHudTest {
protected:
    // The screen has to be fully open before a test computes a drop point, because AtCell and
    // AtSlot read the widgets' current world rectangles, which move during the slide.
    EquipmentHudMediatorTest() {
        OpenScreen();
        // The event hands over the widget that received the merge, so a test can check both how
        // often it fired and for which target.
        hud->OnMergeItems.Add(this, [this](DraggableUiEquipmentBase* target) { merges.push_back(target); });
    }
    // The tables run their cases on one hero, so items left by one case would change the next.
    // Arms are cleared too, since the fixture starts with Mace_1 and Sword_1 equipped.
    void ClearItems() {
        hero->ClearInventoryEquipment();
        hero->ClearEquipment();
    }
    static MergeProgress* StripOf(DraggableUiEquipmentBase* widget) {
        return widget->gameObject()->GetComponentInChildren<MergeProgress>(true);
    }
    std::vector<DraggableUiEquipmentBase*> merges;
};

// Cell 0 dragged onto a filled widget: equal items merge, the rest swap, and a merge that cannot
// be made leaves both items where they were.
TEST_F(EquipmentHudMediatorTest, DroppingOnAFilledWidgetMergesEqualItemsAndSwapsTheRest) {
    // Merge uses up the dragged item, Swap exchanges the two objects, and Kept returns both to
    // their places and logs one error.
    enum class Outcome { Merge, Swap, Kept };
    struct Case {
        const char* name;
        const char* dragged;
        int draggedProgress;
        const char* target;
        int targetProgress;
        std::optional<Slot> targetSlot;  // none: cell 1
        Outcome outcome;
        std::string result;  // the target's place afterwards, also in the record
    };
    // The expected progress is the sum of both items' points, plus one when either item is fresh:
    // 0 and 0 give 1, 0 and 1 give 2, but 1 and 1 stay 2. For Sword_1, 0 and 2 reach the maximum
    // of 3 and become Sword_2 at 0; 2 and 2 make 4, and the extra point is lost.
    const Case cases[] = {
        {"two fresh items make one point", "Sword_1", 0, "Sword_1", 0, {}, Outcome::Merge, "Sword_1/1"},
        {"points add without the bonus", "Sword_1", 1, "Sword_1", 1, {}, Outcome::Merge, "Sword_1/2"},
        {"the bonus point counts once", "Sword_1", 0, "Sword_1", 1, {}, Outcome::Merge, "Sword_1/2"},
        {"reaching the maximum levels up", "Sword_1", 0, "Sword_1", 2, {}, Outcome::Merge, "Sword_2/0"},
        {"points beyond the maximum are dropped", "Sword_1", 2, "Sword_1", 2, {}, Outcome::Merge, "Sword_2/0"},
        {"onto an equipped item", "Sword_1", 0, "Sword_1", 0, Slot::ArmL, Outcome::Merge, "Sword_1/1"},
        {"a level-up onto an equipped item", "Sword_1", 2, "Sword_1", 1, Slot::ArmR, Outcome::Merge, "Sword_2/0"},
        {"equal items that cannot merge swap", "BodyArmor_1", 0, "BodyArmor_1", 0, {}, Outcome::Swap, "BodyArmor_1/0"},
        {"another row of the same level swaps", "Sword_1", 1, "Mace_1", 2, {}, Outcome::Swap, "Sword_1/1"},
        {"another level of the same row swaps", "Sword_1", 0, "Sword_2", 0, {}, Outcome::Swap, "Sword_1/0"},
        {"a missing next-level row consumes nothing", "Axe_1", 1, "Axe_1", 1, {}, Outcome::Kept, "Axe_1/1"},
        {"a result that does not fit the slot consumes nothing", "Torch_1", 1, "Torch_1", 1, Slot::ArmR, Outcome::Kept,
         "Torch_1/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearItems();
        merges.clear();
        auto dragged = Give(c.dragged, 0, c.draggedProgress);
        auto target =
            c.targetSlot ? Equip(c.target, *c.targetSlot, c.targetProgress) : Give(c.target, 1, c.targetProgress);
        // The log keeps growing over the cases, so a Kept case is judged by the growth from here
        // and not by the total.
        const std::size_t errorsBefore = Errors().size();

        Drag(AtCell(0), c.targetSlot ? AtSlot(*c.targetSlot) : AtCell(1));

        const auto placed = c.targetSlot ? In(*c.targetSlot) : Cell(1);
        EXPECT_EQ(Describe(placed), c.result);
        EXPECT_EQ(c.targetSlot ? SavedSlot(*c.targetSlot) : SavedCell(1), c.result);
        // Whatever the outcome, the record of the source cell has to agree with the live cell.
        EXPECT_EQ(SavedCell(0), Describe(Cell(0)));
        switch (c.outcome) {
            case Outcome::Merge:
                EXPECT_EQ(Cell(0), nullptr);
                EXPECT_EQ(merges.size(), 1u);
                break;
            case Outcome::Swap:
                // Pointers are compared because text can't tell a swap from a refusal here: two
                // BodyArmor_1 at progress 0 read the same before and after.
                EXPECT_EQ(Cell(0), target);
                EXPECT_EQ(placed, dragged);
                EXPECT_THAT(merges, IsEmpty());
                break;
            case Outcome::Kept:
                EXPECT_EQ(Cell(0), dragged);
                EXPECT_EQ(placed, target);
                EXPECT_THAT(merges, IsEmpty());
                // Axe_1 has no next-level row and Torch_2 does not fit the right arm. Both
                // refusals must leave exactly one new error.
                EXPECT_EQ(Errors().size(), errorsBefore + 1);
                break;
        }
        EXPECT_FALSE(hud->IsDragging());
    }
}

// Follows the timing of the progress strip. Sword_1 at 0 onto Sword_1 at 1 gives 2, below the
// maximum of 3, so the strip is animated; the second merge levels up and resets progress to 0, so
// it is not.
TEST_F(EquipmentHudMediatorTest, OnlyAMergeBelowTheNextLevelPopsTheTargetsNewPointAfterTheEffect) {
    Give("Sword_1", 0);
    auto target = Give("Sword_1", 1, 1);
    PlayerInventorySlotView* cell = view->InventorySlot(1);

    Drag(AtCell(0), AtCell(1));
    EXPECT_EQ(Cell(1), target);  // raised in place, not replaced
    ASSERT_THAT(merges, ElementsAre(cell));
    // The merge is already done in the data, but the strip waits for the effect to end.
    EXPECT_FALSE(eng::Tweens().IsTweening(StripOf(cell)));
    // Four frames are 0.5 s, the first frame end past the effect.
    Frame(4);  // the merge effect lasts 0.4 s
    EXPECT_TRUE(eng::Tweens().IsTweening(StripOf(cell)));

    // The target holds 2 points by now, so 2 and 2 pass the maximum.
    Give("Sword_1", 0, 2);
    Drag(AtCell(0), AtCell(1));
    EXPECT_EQ(Describe(Cell(1)), "Sword_2/0");
    // Eight frames are a full second, well beyond the effect.
    Frame(8);
    EXPECT_FALSE(eng::Tweens().IsTweening(StripOf(cell)));
}

// Where a dragged item lands depends on the slot it fits; where it does not, it goes back.
TEST_F(EquipmentHudMediatorTest, DropsRouteByTheSlotTheItemFits) {
    struct Case {
        const char* name;
        // Runs after the loop has reset the items, so a case can first change the starting state
        // itself.
        std::function<void()> act;
        // Afterwards: right arm, left arm, body, cell 0, cell 1.
        std::vector<std::string> expected;
    };
    // Start of each case: Mace_1 right, Sword_1 left, body empty, BodyArmor_1 in cell 0 and
    // Torch_1 in cell 1. A swap needs both items to fit their new places: Torch_1 may go to an arm
    // in exchange for Sword_1, while BodyArmor_1 may not.
    const Case cases[] = {
        {"armour onto the empty body slot",
         [this] { Drag(AtCell(0), AtSlot(Slot::Body)); },
         {"Mace_1/0", "Sword_1/0", "BodyArmor_1/0", "-", "Torch_1/0"}},
        {"armour onto a filled arm goes back",
         [this] { Drag(AtCell(0), AtSlot(Slot::ArmL)); },
         {"Mace_1/0", "Sword_1/0", "-", "BodyArmor_1/0", "Torch_1/0"}},
        {"an arm's item onto a cell whose item does not fit that arm goes back",
         [this] { Drag(AtSlot(Slot::ArmL), AtCell(0)); },
         {"Mace_1/0", "Sword_1/0", "-", "BodyArmor_1/0", "Torch_1/0"}},
        {"an arm's item swaps with a cell's item that fits the arm",
         [this] { Drag(AtSlot(Slot::ArmL), AtCell(1)); },
         {"Mace_1/0", "Torch_1/0", "-", "BodyArmor_1/0", "Sword_1/0"}},
        {"a cell's item swaps onto an arm it fits",
         [this] { Drag(AtCell(1), AtSlot(Slot::ArmR)); },
         {"Torch_1/0", "Sword_1/0", "-", "BodyArmor_1/0", "Mace_1/0"}},
        {"onto an empty cell",
         [this] { Drag(AtSlot(Slot::ArmR), AtCell(2)); },
         {"-", "Sword_1/0", "-", "BodyArmor_1/0", "Torch_1/0"}},
        {"onto an empty arm it does not fit goes back",
         [this] {
             // With the arm emptied first, the refusal comes from the dragged item's own fit and
             // not from a swap partner.
             hero->RemoveEquipment(Slot::ArmR);
             Drag(AtCell(0), AtSlot(Slot::ArmR));
         },
         {"-", "Sword_1/0", "-", "BodyArmor_1/0", "Torch_1/0"}},
        {"back onto its own place",
         [this] { Drag(AtCell(1), AtCell(1)); },
         {"Mace_1/0", "Sword_1/0", "-", "BodyArmor_1/0", "Torch_1/0"}},
        {"released over nothing goes back",
         [this] { Drag(AtSlot(Slot::ArmR), Nowhere()); },
         {"Mace_1/0", "Sword_1/0", "-", "BodyArmor_1/0", "Torch_1/0"}},
        {"a press on an empty cell drags nothing",
         [this] { Drag(AtCell(5), AtCell(0)); },
         {"Mace_1/0", "Sword_1/0", "-", "BodyArmor_1/0", "Torch_1/0"}},
        {"a press on empty space drags nothing",
         [this] { Drag(Nowhere(), AtCell(2)); },
         {"Mace_1/0", "Sword_1/0", "-", "BodyArmor_1/0", "Torch_1/0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This also takes off the armour that the first case puts on.
        ClearItems();
        Equip("Mace_1", Slot::ArmR);
        Equip("Sword_1", Slot::ArmL);
        Give("BodyArmor_1", 0);
        Give("Torch_1", 1);

        c.act();

        // The order has to match the one of the expected list: right arm, left arm, body, cell 0,
        // cell 1.
        std::vector<std::string> now = {Describe(In(Slot::ArmR)), Describe(In(Slot::ArmL)), Describe(In(Slot::Body)),
                                        Describe(Cell(0)), Describe(Cell(1))};
        EXPECT_EQ(now, c.expected);
        std::vector<std::string> saved = {SavedSlot(Slot::ArmR), SavedSlot(Slot::ArmL), SavedSlot(Slot::Body),
                                          SavedCell(0), SavedCell(1)};
        EXPECT_EQ(saved, c.expected);
        EXPECT_FALSE(hud->IsDragging());
    }
}

// Mace_1 and Sword_1 fit both arms, so fit is not what stops the swap in the first half. In the
// second half two fresh Sword_1 merge into the left arm with one point, and the right arm is left
// empty in the hero and in the record.
TEST_F(EquipmentHudMediatorTest, OneArmOntoTheOtherNeverSwapsButEqualItemsMerge) {
    auto mace = In(Slot::ArmR);
    Drag(AtSlot(Slot::ArmR), AtSlot(Slot::ArmL));
    EXPECT_EQ(In(Slot::ArmR), mace);
    EXPECT_EQ(Describe(In(Slot::ArmL)), "Sword_1/0");

    Equip("Sword_1", Slot::ArmR);
    Drag(AtSlot(Slot::ArmR), AtSlot(Slot::ArmL));
    EXPECT_EQ(In(Slot::ArmR), nullptr);
    EXPECT_EQ(SavedSlot(Slot::ArmR), "-");
    EXPECT_EQ(Describe(In(Slot::ArmL)), "Sword_1/1");
    EXPECT_EQ(SavedSlot(Slot::ArmL), "Sword_1/1");
}

// The item leaves the hero for the length of the drag, and its fitting slots light up.
TEST_F(EquipmentHudMediatorTest, APressLiftsTheItemOutOfTheHerosDataAndLightsItsSlots) {
    Give("BodyArmor_1", 3);
    Press(AtCell(3));
    EXPECT_TRUE(hud->IsDragging());
    // The record loses the item together with the hero's data, so a save taken now would miss it
    // unless the drag is ended first.
    EXPECT_EQ(Cell(3), nullptr);
    EXPECT_EQ(SavedCell(3), "-");
    // BodyArmor_1 has the body as its one slot, so the left arm must stay dark.
    EXPECT_TRUE(view->EquipmentSlotView(Slot::Body)->IsActiveBackLight());
    EXPECT_FALSE(view->EquipmentSlotView(Slot::ArmL)->IsActiveBackLight());
    EXPECT_EQ(Describe(view->DraggedSlotEquipmentData()), "BodyArmor_1/0");

    Move({300.0f, 400.0f});
    // The dragged widget is centred on the pointer, with no offset from where it was grabbed.
    EXPECT_EQ(Middle(view->DraggedSlotTransform()->gameObject()->GetComponent<eng::RectTransform>()),
              glm::vec2(300.0f, 400.0f));

    Release(AtSlot(Slot::Body));
    EXPECT_FALSE(view->EquipmentSlotView(Slot::Body)->IsActiveBackLight());
    EXPECT_FALSE(view->DraggedSlotTransform()->gameObject()->activeSelf());
}

TEST_F(EquipmentHudMediatorTest, ASalePaysTwiceThePowerScoreOnceWhetherTheItemWasEquippedOrNot) {
    int raises = 0;
    save.OnCoinsAmountChanged.Add(this, [&raises] { ++raises; });
    save.Coins(7);
    // Setting the starting coins raises the event as well, so the counter is reset to count the
    // sales alone.
    raises = 0;
    // Level 2 gives a power score of 20, so the sale pays 40.
    Give("Sword_2", 4);  // power 20

    Drag(AtCell(4), AtSell());
    EXPECT_EQ(Cell(4), nullptr);
    EXPECT_EQ(SavedCell(4), "-");
    EXPECT_EQ(save.Coins(), 7);  // the coins fly to the counter first
    Frame(8);  // every coin has landed
    EXPECT_EQ(save.Coins(), 7 + 40);
    // The payment arrives as a single change, however many coin icons fly.
    EXPECT_EQ(raises, 1);

    Drag(AtSlot(Slot::ArmR), AtSell());  // Mace_1, power 10
    Frame(8);
    EXPECT_EQ(In(Slot::ArmR), nullptr);
    EXPECT_EQ(SavedSlot(Slot::ArmR), "-");
    // Mace_1 at level 1 pays 2 times 10, which brings 47 to 67.
    EXPECT_EQ(save.Coins(), 7 + 40 + 20);
    EXPECT_EQ(raises, 2);
    EXPECT_TRUE(Errors().empty());
}

// The hero stands at the stage point under the level-end pause until the inventory closes.
TEST_F(EquipmentHudMediatorTest, ClosingAtAStagePointStartsTheStageOnlyOnce) {
    // The rest depends on this starting point: closing starts a stage just when the hero stands at
    // its point.
    ASSERT_TRUE(hero->PlayerOnLevelPoint());
    EXPECT_TRUE(battle->IsPausedByType(PauseType::InventoryOpen));
    EXPECT_TRUE(camera->IsOffsetCameraActive());
    EXPECT_EQ(eng::Shader::GetGlobalFloat(CameraManager::CURVATURE_NAME), CameraManager::OFFSET_CURVATURE);
    // Switched off by hand so that finding it active later proves that the stage start turned it
    // on.
    enemy->gameObject()->SetActive(false);

    ClickChest();
    EXPECT_TRUE(hud->IsClosed());
    EXPECT_FALSE(battle->IsPausedByType(PauseType::InventoryOpen));
    // Closing lifts two pauses here, its own and the level-end one; if either stayed, the battle
    // would still be paused.
    EXPECT_FALSE(battle->IsPausedByType(PauseType::LevelEndReached));
    EXPECT_FALSE(battle->IsPaused());
    EXPECT_FALSE(hero->PlayerOnLevelPoint());
    EXPECT_EQ(hero->CurrentState(), WarriorState::Idle);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    EXPECT_FALSE(camera->IsOffsetCameraActive());
    EXPECT_EQ(eng::Shader::GetGlobalFloat(CameraManager::CURVATURE_NAME), CameraManager::FIRST_PERSON_CURVATURE);

    // The chest button can't be pressed while the slide runs, so the next click has to wait for
    // its end.
    Frame(3);
    ClickChest();
    EXPECT_FALSE(hud->IsClosed());
    EXPECT_TRUE(battle->IsPaused());
    EXPECT_TRUE(camera->IsOffsetCameraActive());
    // Same marker again: the hero has left the stage point, so this closing must leave the enemy
    // switched off.
    enemy->gameObject()->SetActive(false);
    Frame(3);
    ClickChest();
    EXPECT_FALSE(battle->IsPaused());
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
}

TEST_F(EquipmentHudMediatorTest, ADeadHeroNeitherOpensNorClosesTheScreen) {
    // The slide is over and the button is active, so health is the one thing that can refuse this
    // click.
    hero->CurrentHealth(0.0f);
    ClickChest();
    EXPECT_FALSE(hud->IsClosed());

    hero->CurrentHealth(10.0f);
    ClickChest();
    Frame(3);
    hero->CurrentHealth(0.0f);
    // Both ways in are tried, the direct call and the button. Neither may open the screen or take
    // the inventory pause.
    hud->OpenInventory();
    ClickChest();
    EXPECT_TRUE(hud->IsClosed());
    EXPECT_FALSE(battle->IsPausedByType(PauseType::InventoryOpen));
}

// Every way a drag can end without a drop puts the item back where it came from.
TEST_F(EquipmentHudMediatorTest, ADragInProgressIsNeverLost) {
    auto sword = Give("Sword_1", 0, 1);
    auto torch = Give("Torch_1", 1);

    Press(AtCell(0));
    // The second press first returns the sword to cell 0, then lifts the torch, so the next
    // release moves the torch alone.
    Press(AtCell(1));  // the first release never came
    EXPECT_EQ(Cell(0), sword);
    EXPECT_EQ(SavedCell(0), "Sword_1/1");
    EXPECT_EQ(Cell(1), nullptr);
    Release(AtCell(2));
    EXPECT_EQ(Cell(2), torch);

    Equip("Axe_1", Slot::ArmL, 1);
    Press(AtSlot(Slot::ArmL));
    // The drag must end before the save is written; otherwise the stored record would lack the
    // lifted axe. Progress 1 shows that the item's points come through as well.
    E().SendApplicationPause(true);
    EXPECT_FALSE(hud->IsDragging());
    EXPECT_EQ(Describe(In(Slot::ArmL)), "Axe_1/1");
    const SaveGameModel stored = saveManager.LoadSaveGameData();
    ASSERT_NE(stored.PlayerEquipments.Find(Slot::ArmL), nullptr);
    EXPECT_EQ(*stored.PlayerEquipments.Find(Slot::ArmL), EquipmentSaveData("Axe_1", 1));
    Release(AtCell(3));  // the release after coming back finds no drag
    EXPECT_EQ(Cell(3), nullptr);

    Press(AtCell(0));
    // Hiding the HUD in mid-drag has to return the item as well, in the live cell and in the
    // record.
    ui->HideAdditional<EquipmentHudMediator>();
    EXPECT_EQ(Cell(0), sword);
    EXPECT_EQ(SavedCell(0), "Sword_1/1");
    EXPECT_FALSE(view->DraggedSlotTransform()->gameObject()->activeSelf());
}

// An item that flies into the dragged item's empty cell takes that cell; both stay.
TEST_F(EquipmentHudMediatorTest, AnArrivalInTheDraggedItemsCellTakesNothingFromIt) {
    auto sword = Give("Sword_1", 0);
    Press(AtCell(0));
    auto axe = std::make_shared<EquipmentData>("Axe_1", 0);
    // Without an index the item takes the free cell, here the one the sword just left. The later
    // checks rest on that, so it is asserted.
    ASSERT_EQ(hero->SetInventoryEquipment(axe), 0);
    Release(AtCell(0));
    EXPECT_EQ(Cell(0), axe);
    // The sword's own cell is taken and the axe is no equal item, so the sword moves to the next
    // free cell.
    EXPECT_EQ(Cell(1), sword);

    Press(AtCell(1));
    hero->SetInventoryEquipment(std::make_shared<EquipmentData>("Mace_1", 0));
    Release(Nowhere());
    EXPECT_EQ(Describe(Cell(1)), "Mace_1/0");
    // Same rule for a release over nothing: cells 0 and 1 are full, so the sword ends in cell 2.
    EXPECT_EQ(Cell(2), sword);
}

}  // namespace
