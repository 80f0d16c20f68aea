/*
 * Drives the hero's model through a whole scene and checks what it does to the saved record, the
 * stats, the view and the camera handlers. A test first edits the record if it needs a different
 * start, then calls Start(), which builds the hero from that record, and then acts through hero,
 * save, camera or key presses. The hero and the record stay tied together in both directions:
 * equipping writes to save, and a purchase set on save moves the hero's health and damage.
 * Listeners are added after the set-up steps, so their counters see just the change under test.
 * Frame() advances the scene, which key presses and running tweens need before their effect can be
 * read.
 */
#include "GameCore/Player/PlayerController.h"

#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "support/HeroScene.h"

#include <gmock/gmock.h>

#include <utility>

namespace {

using ::testing::ElementsAre;

using PlayerControllerTest = HeroTest;

// Builds a new item on every call, with merge progress 0, so a test that needs to compare by
// pointer has to keep its own shared_ptr instead.
std::shared_ptr<EquipmentData> Item(const std::string& id) { return std::make_shared<EquipmentData>(id, 0); }

// Reads the raw stat table, which holds the items' sums without the record's bought bonuses.
// MaxHealth() and MeleeDamage() on the hero add those, so the two can differ. The type must be in
// the table, as the result is dereferenced unchecked.
float Stat(const PlayerController& hero, StatsType type) { return hero.Stats().GetStat(type)->Value(); }

// Sword_1 (5) + Mace_1 (4) melee; the bare body's 100 health.
TEST_F(PlayerControllerTest, NewRecordSumsTheTwoWeaponsAndTheBareBodyAndStartsFullInStop) {
    Start();
    EXPECT_FLOAT_EQ(Stat(*hero, StatsType::MeleeDamage), 9.0f);
    EXPECT_FLOAT_EQ(Stat(*hero, StatsType::Health), 100.0f);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(hero->MaxHealth(), 100.0f);
    EXPECT_EQ(hero->CurrentState(), WarriorState::Stop);
    EXPECT_TRUE(hero->PlayerOnLevelPoint());
    EXPECT_FALSE(hero->IsHaveRangeAttack());
    // The bare body gives its 100 health without taking a slot in the map, so just the two weapons
    // are counted.
    ASSERT_EQ(hero->PlayerEquipments().Count(), 2);
    EXPECT_EQ(hero->PlayerEquipments().Find(EquipmentSlot::ArmL)->get()->Id(), "Sword_1");
    EXPECT_EQ(hero->PlayerEquipments().Find(EquipmentSlot::ArmR)->get()->Id(), "Mace_1");
    // The view placed the hero at the spawn point and hid the hands at once.
    EXPECT_FALSE(hands->activeSelf());
    // The hands were hidden without a slide: the holder is inactive, yet both hands still stand at
    // their shown positions, mirrored about x = 0.
    EXPECT_FLOAT_EQ(leftHand->transform().localPosition().x, -PlayerView::HAND_SHOWN_X);
    EXPECT_FLOAT_EQ(rightHand->transform().localPosition().x, PlayerView::HAND_SHOWN_X);
}

// Each bought bonus counts once: the table holds the items only, the readers add the record's bonus.
TEST_F(PlayerControllerTest, BoughtBonusesCountOnceInMaxHealthAndMeleeDamage) {
    // The bonuses go into the record before Start(), so this covers the path where they are loaded
    // rather than bought in play.
    save.PlayerHealth(30.0f);
    save.PlayerDamage(4.0f);
    Start();
    EXPECT_FLOAT_EQ(Stat(*hero, StatsType::Health), 100.0f);
    EXPECT_FLOAT_EQ(Stat(*hero, StatsType::MeleeDamage), 9.0f);
    // Table plus bonus: 100 + 30 = 130, and 4 on top of the weapons' 9 gives 13. A bonus also
    // summed into the table would show here as 160 and 17.
    EXPECT_FLOAT_EQ(hero->MaxHealth(), 130.0f);
    EXPECT_FLOAT_EQ(hero->MeleeDamage(), 13.0f);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 130.0f);

    // A purchase shows at once, and another UpdateStats does not add it a second time.
    save.PlayerDamage(5.0f);
    EXPECT_FLOAT_EQ(hero->MeleeDamage(), 14.0f);
    hero->UpdateStats();
    EXPECT_FLOAT_EQ(hero->MeleeDamage(), 14.0f);
}

TEST_F(PlayerControllerTest, BoughtHealthKeepsTheHealthShare) {
    Start();
    // Set before the listener is added, so the one change counted below comes from the purchase
    // alone.
    hero->CurrentHealth(50.0f);  // half of 100
    int changes = 0;
    hero->OnHealthChanged.Add(&changes, [&] { ++changes; });
    save.PlayerHealth(100.0f);
    EXPECT_FLOAT_EQ(hero->MaxHealth(), 200.0f);
    // The share is kept, not the amount: 50 of 100 is one half, and half of the new maximum 200 is
    // 100.
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 100.0f);
    EXPECT_EQ(changes, 1);
}

TEST_F(PlayerControllerTest, RescaleFollowsTheMaximumFromBeforeARemoval) {
    save.PlayerEquipments.Set(EquipmentSlot::Body, EquipmentSaveData("BodyArmor_1", 0));
    Start();
    // The armour replaces the bare body's 100 with 150 instead of adding to it. The steps below
    // rest on this number, so the check is fatal.
    ASSERT_FLOAT_EQ(hero->MaxHealth(), 150.0f);
    hero->CurrentHealth(75.0f);

    // Removing lowers the maximum without touching the health.
    hero->RemoveEquipment(EquipmentSlot::Body);
    EXPECT_FLOAT_EQ(hero->MaxHealth(), 100.0f);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 75.0f);
    // Putting it back measures the share against 150: the health is where it was.
    hero->SetEquipment(Item("BodyArmor_1"), EquipmentSlot::Body);
    // 75 / 150 = 0.5, and half of 150 is 75 again. Measured against the lowered maximum of 100 the
    // share would be 0.75 and the health would jump to 112.5, so taking armour off and on would
    // heal.
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 75.0f);

    // A health above the remembered maximum clamps to a full share.
    hero->RemoveEquipment(EquipmentSlot::Body);
    hero->CurrentHealth(160.0f);  // above the remembered 150
    hero->SetEquipment(Item("BodyArmor_2"), EquipmentSlot::Body);
    // 160 / 150 is more than a full share and counts as 1, so the health becomes exactly the 200
    // of the new armour and not 213.3.
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 200.0f);

    // A dead hero re-equipped stays at 0.
    hero->CurrentHealth(-5.0f);
    hero->SetEquipment(Item("BodyArmor_1"), EquipmentSlot::Body);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 0.0f);
}

// Changes of the maximum below 0.01 are ignored by the rescale, so rounding noise in the stats
// neither moves the health nor raises the event.
TEST_F(PlayerControllerTest, AMaximumMovedByLessThanAHundredthKeepsTheHealth) {
    Start();
    hero->CurrentHealth(40.0f);
    int changes = 0;
    hero->OnHealthChanged.Add(&changes, [&] { ++changes; });
    save.PlayerHealth(0.009f);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 40.0f);
    EXPECT_EQ(changes, 0);
    // The remembered maximum stayed at 100, so the next real change measures from there.
    save.PlayerHealth(100.0f);
    // 40 / 100 of the new maximum 200 is 80. Had the skipped step moved the remembered maximum to
    // 100.009, the result would be about 79.993 and this check would fail.
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 80.0f);
}

// The listener reads MeleeDamage() while the event is being raised, so the text it stores proves
// that the stats were already updated by then. A removal reports its slot with a null item, which
// listeners have to handle.
TEST_F(PlayerControllerTest, SetEquipmentMirrorsTheRecordAndRaisesAfterTheStats) {
    Start();
    std::vector<std::string> seen;
    hero->OnEquipmentChanged.Add(&seen, [&](std::shared_ptr<EquipmentData> item, EquipmentSlot slot) {
        seen.push_back(std::string(ToString(slot)) + " " + (item ? item->Id() : "none") + " " +
                       std::to_string(static_cast<int>(hero->MeleeDamage())));
    });
    auto sword = std::make_shared<EquipmentData>("Sword_2", 1);
    hero->SetEquipment(sword, EquipmentSlot::ArmR);
    EXPECT_EQ(*save.PlayerEquipments.Find(EquipmentSlot::ArmR), EquipmentSaveData("Sword_2", 1));
    // The hero keeps the very object it was given, while the record gets a plain id and progress.
    EXPECT_EQ(hero->PlayerEquipments().Find(EquipmentSlot::ArmR)->get(), sword.get());

    // With Sword_1 (5) still in the left hand the total was 14, so this Sword_2 gives 9. Emptying
    // the left hand leaves 9 + 2 = 11.
    hero->RemoveEquipment(EquipmentSlot::ArmL);
    EXPECT_FALSE(save.PlayerEquipments.Contains(EquipmentSlot::ArmL));
    hero->RemoveEquipment(EquipmentSlot::ArmL);  // empty: nothing
    EXPECT_THAT(seen, ElementsAre("ArmR Sword_2 14", "ArmL none 11"));  // bare hand 2 replaces the sword's 5
}

TEST_F(PlayerControllerTest, SetEquipmentIntoASlotTheItemDoesNotListChangesNothing) {
    Start();
    int raised = 0;
    hero->OnEquipmentChanged.Add(&raised, [&](std::shared_ptr<EquipmentData>, EquipmentSlot) { ++raised; });
    // A copy taken beforehand, so the comparison below covers every slot of the record and not
    // just the two that are tried.
    auto record = save.PlayerEquipments;
    hero->SetEquipment(Item("Torch_1"), EquipmentSlot::ArmR);    // a left-hand item
    hero->SetEquipment(Item("Sword_1"), EquipmentSlot::Body);
    EXPECT_THAT(Errors(), ElementsAre("Equipment Torch_1 does not fit in slot ArmR",
                                      "Equipment Sword_1 does not fit in slot Body"));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(save.PlayerEquipments, record);
    EXPECT_EQ(hero->PlayerEquipments().Find(EquipmentSlot::ArmR)->get()->Id(), "Mace_1");
    EXPECT_FLOAT_EQ(hero->MeleeDamage(), 9.0f);
}

TEST_F(PlayerControllerTest, ClearEquipmentEmptiesEverySlotSilently) {
    Start();
    hero->CurrentHealth(60.0f);
    int raised = 0;
    hero->OnEquipmentChanged.Add(&raised, [&](std::shared_ptr<EquipmentData>, EquipmentSlot) { ++raised; });
    auto* map = &hero->PlayerEquipments();
    // Unlike RemoveEquipment, this raises no event, so whoever shows the equipment has to be
    // refreshed in another way. The maximum stays at the bare body's 100 here, and the 60 health
    // is left alone.
    hero->ClearEquipment();
    EXPECT_EQ(&hero->PlayerEquipments(), map);  // cleared in place: the inventory screen shares it
    EXPECT_TRUE(hero->PlayerEquipments().Empty());
    EXPECT_TRUE(save.PlayerEquipments.Empty());
    EXPECT_FLOAT_EQ(hero->MeleeDamage(), 4.0f);  // two bare hands
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 60.0f);
    EXPECT_EQ(raised, 0);
}

TEST_F(PlayerControllerTest, StoredIdsWithoutAConfigRowLeaveTheirSlotOrCellEmpty) {
    // One unknown id is put in an equipped slot and another in an inventory cell, with a known
    // item beside them. The load must drop the unknown ones from both the hero and the record
    // without losing the known one.
    save.PlayerEquipments.Set(EquipmentSlot::Body, EquipmentSaveData("Crown_9", 0));
    save.InventoryEquipments[2].emplace("Sword_1", 1);
    save.InventoryEquipments[5].emplace("Ghost_1", 0);
    Start();
    // The order is fixed: inventory cells are restored before the equipped slots, so Ghost_1 is
    // reported ahead of Crown_9.
    EXPECT_THAT(Errors(), ElementsAre("Stored equipment Ghost_1 is not in the config and is dropped",
                                      "Stored equipment Crown_9 is not in the config and is dropped"));
    EXPECT_FALSE(hero->PlayerEquipments().Contains(EquipmentSlot::Body));
    EXPECT_FALSE(save.PlayerEquipments.Contains(EquipmentSlot::Body));
    EXPECT_FLOAT_EQ(hero->MaxHealth(), 100.0f);  // the bare body counts
    ASSERT_TRUE(hero->InventoryEquipments()[2]);
    EXPECT_EQ(hero->InventoryEquipments()[2]->CurrentMergeProgress(), 1);
    EXPECT_FALSE(hero->InventoryEquipments()[5]);
    EXPECT_FALSE(save.InventoryEquipments[5]);
    // The emptied cell is the first the next loot takes.
    EXPECT_EQ(hero->SetInventoryEquipment(Item("Mace_1")), 0);
    // The mace has just taken cell 0 and the stored sword keeps cell 2, so 1 is the lowest free
    // index.
    EXPECT_EQ(hero->GetFirstEmptyInventoryIndex(), 1);
}

TEST_F(PlayerControllerTest, InventoryCellsMirrorTheRecordAndReportTheirIndex) {
    Start();
    std::vector<int> changed;
    hero->OnInventoryEquipmentChanged.Add(&changed, [&](int i) { changed.push_back(i); });
    // Kept to show below that clearing empties the same container in place, so references to it
    // stay valid.
    auto* cells = &hero->InventoryEquipments();

    EXPECT_EQ(hero->SetInventoryEquipment(Item("Sword_1")), 0);
    EXPECT_EQ(hero->SetInventoryEquipment(Item("Mace_1")), 1);
    hero->SetInventoryEquipment(Item("Torch_1"), 3);
    hero->SetInventoryEquipment(nullptr, 1);
    // The call without an index takes the lowest empty cell. Cell 1 was emptied by storing null,
    // so it is used again before cell 2.
    EXPECT_EQ(hero->SetInventoryEquipment(Item("Sword_2")), 1);
    EXPECT_EQ(*save.InventoryEquipments[3], EquipmentSaveData("Torch_1", 0));
    EXPECT_FALSE(hero->IsInventoryEmpty());
    EXPECT_FALSE(hero->IsInventoryFull());

    // Valid indexes run from 0 to 7. An index on either side of that range logs an error, stores
    // nothing and raises nothing.
    hero->SetInventoryEquipment(Item("Sword_1"), 8);
    hero->SetInventoryEquipment(Item("Sword_1"), -1);
    EXPECT_THAT(Errors(), ElementsAre(" Inventory index is out of range.", " Inventory index is out of range."));

    hero->ClearInventoryEquipment();
    EXPECT_EQ(&hero->InventoryEquipments(), cells);
    EXPECT_TRUE(hero->IsInventoryEmpty());
    for (auto& cell : save.InventoryEquipments) EXPECT_FALSE(cell);
    // Traced: stores into 0, 1 and 3, the null into 1, Sword_2 into 1, then -1 for the clear. A
    // listener must treat -1 as the whole inventory and not use it as an index.
    EXPECT_THAT(changed, ElementsAre(0, 1, 3, 1, 1, -1));
}

TEST_F(PlayerControllerTest, AFullInventoryRefusesTheOneArgumentStoreSilently) {
    Start();
    for (int i = 0; i < SaveGameModel::InventoryCapacity; ++i) hero->SetInventoryEquipment(Item("Sword_1"));
    EXPECT_TRUE(hero->IsInventoryFull());
    int raised = 0;
    hero->OnInventoryEquipmentChanged.Add(&raised, [&](int) { ++raised; });
    // A full inventory is an expected outcome, told by the return value -1 and not by an error, so
    // callers have to check the result or the item is lost.
    EXPECT_EQ(hero->SetInventoryEquipment(Item("Mace_1")), -1);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(hero->GetFirstEmptyInventoryIndex(), -1);
}

TEST_F(PlayerControllerTest, CenteredEmptyIndexPrefersTheGridsMiddle) {
    Start();
    struct Case {
        std::vector<int> taken;
        int expected;
    };
    // The cases show 4 tried first, then 1, then 3. Once 5 and 7 are gone too, 0, 2 and 6 follow
    // in that order, and a full grid gives -1.
    const Case cases[] = {
        {{}, 4},
        {{4}, 1},
        {{1, 4}, 3},
        {{1, 3, 4, 5, 7}, 0},
        {{0, 1, 3, 4, 5, 7}, 2},
        {{0, 1, 2, 3, 4, 5, 7}, 6},
        {{0, 1, 2, 3, 4, 5, 6, 7}, -1},
    };
    for (const Case& c : cases) {
        hero->ClearInventoryEquipment();
        for (int i : c.taken) hero->SetInventoryEquipment(Item("Sword_1"), i);
        EXPECT_EQ(hero->GetCenteredEmptyInventoryIndex(), c.expected) << "taken " << c.taken.size();
    }
}

TEST_F(PlayerControllerTest, ItemQueriesLookAtCellsAndSlots) {
    Start();
    // Separate objects that are never stored in the hero, so the matches below cannot come from
    // comparing pointers.
    EquipmentData sword2("Sword_2", 0);
    EquipmentData mace1("Mace_1", 0);
    EquipmentData torch1("Torch_1", 0);
    EXPECT_TRUE(hero->IsHaveEquipItem(mace1));  // equipped
    EXPECT_FALSE(hero->IsHaveEquipItem(sword2));
    EXPECT_FALSE(hero->IsHaveSpecialItem());
    hero->SetInventoryEquipment(Item("Sword_2"), 6);
    hero->SetInventoryEquipment(Item("Torch_1"), 7);
    EXPECT_TRUE(hero->IsHaveEquipItem(sword2));
    EXPECT_TRUE(hero->IsHaveEquipItem(torch1));
    EXPECT_TRUE(hero->IsHaveSpecialItem());  // the torch: level 1, cannot merge
}

// --- debug keys ---

TEST_F(PlayerControllerTest, F1FillsTheEmptyCellsInOrderAndDropsTheRest) {
    Start();
    // Leaves cells 1, 4 and 6 free, so the three items checked below must land in these gaps in
    // rising order without overwriting a Sword_2.
    for (int i : {0, 2, 3, 5, 7}) hero->SetInventoryEquipment(Item("Sword_2"), i);
    eng::Input().KeyPress("F1");
    Frame();
    EXPECT_EQ(hero->InventoryEquipments()[1]->Id(), "Torch_1");
    EXPECT_EQ(hero->InventoryEquipments()[4]->Id(), "Mace_1");
    EXPECT_EQ(hero->InventoryEquipments()[6]->Id(), "Sword_1");
    EXPECT_TRUE(hero->IsInventoryFull());
    Frame();  // the key is down for one frame only
    EXPECT_EQ(hero->InventoryEquipments()[6]->Id(), "Sword_1");
}

TEST_F(PlayerControllerTest, F2AndSInOneFrameStoreTheRecordWithTheNewCoins) {
    Start();
    save.Coins(7);
    int coinEvents = 0;
    save.OnCoinsAmountChanged.Add(&coinEvents, [&] { ++coinEvents; });
    // Both keys go down before a single Frame(). The coins must be added before the save is
    // written, or the stored record would still hold 7 instead of 107.
    eng::Input().KeyPress("F2");
    eng::Input().KeyPress("S");
    Frame();
    EXPECT_EQ(save.Coins(), 107);
    EXPECT_EQ(coinEvents, 1);
    SaveGameModel stored = saveManager.LoadSaveGameData();
    EXPECT_EQ(stored.Coins(), 107);
    EXPECT_EQ(stored, save);
}

// E opens the inventory, first opening its HUD when none is open.
TEST_F(PlayerControllerTest, EOpensTheInventoryAndItsHudWhenNoneIsOpen) {
    Start();
    UiManager* ui = scope.Resolve<UiManager>();
    for (bool hudOpen : {true, false}) {
        // The second pass starts with the inventory left open by the first, so its pause is lifted
        // and its HUD hidden before the next case. The null check covers a pass where no such HUD
        // exists yet.
        if (EquipmentHudMediator* hud = ui->GetHud<EquipmentHudMediator>(); hud && !hud->IsClosed())
            battle->SetPause(PauseType::InventoryOpen, false);
        ui->HideAdditional<EquipmentHudMediator>();
        if (hudOpen) ui->ShowAdditional<EquipmentHudMediator>(UiElementType::Hud);
        ASSERT_EQ(ui->IsOpened<EquipmentHudMediator>(), hudOpen);
        eng::Input().KeyPress("E");
        Frame();
        // Looked up again after the key press, because in the second pass the HUD was created by
        // that key.
        EquipmentHudMediator* hud = ui->GetHud<EquipmentHudMediator>();
        ASSERT_NE(hud, nullptr) << hudOpen;
        EXPECT_FALSE(hud->IsClosed()) << hudOpen;
        EXPECT_EQ(ui->OpenedCount(), 2) << hudOpen;  // the main HUD and one inventory HUD
        EXPECT_TRUE(battle->IsPausedByType(PauseType::InventoryOpen)) << hudOpen;
    }
}

TEST_F(PlayerControllerTest, OtherKeysDoNothing) {
    Start();
    eng::Input().KeyPress("F3");
    eng::Input().KeyPress("A");
    Frame();
    EXPECT_EQ(save.Coins(), 0);
    EXPECT_TRUE(hero->IsInventoryEmpty());
    // No key in the store also shows that starting the hero does not write a save by itself.
    EXPECT_FALSE(prefs.Store().HasKey(SaveManager::SAVE_KEY));
}

// --- camera blends ---

TEST_F(PlayerControllerTest, BlendsTowardTheOffsetViewHideTheHandsThenShowTheBackLight) {
    Start();
    hero->OnCameraBlendProgress(0.0f);
    // The hands and the far body are set to the opposite of what is expected later, so the checks
    // can pass only if the handlers changed them.
    hands->SetActive(true);
    farBody->SetActive(false);
    camera->SetOffsetCamera(true);

    // The events are raised by hand so that exact progress values can be tried on both sides of
    // each threshold.
    camera->OnOffsetCameraStateChanged.Raise(true);
    EXPECT_FALSE(view->IsHandsHolderActive());
    // The comparison is strict: 0.25 does nothing yet and 0.26 shows the far body.
    camera->OnCameraBlendProgress.Raise(0.25f);  // not past the threshold
    EXPECT_FALSE(farBody->activeSelf());
    camera->OnCameraBlendProgress.Raise(0.26f);
    EXPECT_TRUE(farBody->activeSelf());
    EXPECT_FALSE(view->IsBackLightActive());
    camera->OnCameraBlendComplete.Raise(true);
    EXPECT_TRUE(view->IsBackLightActive());
    EXPECT_TRUE(backLight->activeSelf());
    Frame(20);  // the slide and the fade finish
    EXPECT_FALSE(hands->activeSelf());
    EXPECT_FLOAT_EQ(backLight->GetComponent<eng::SpriteRenderer>()->color.a, 1.0f);
}

TEST_F(PlayerControllerTest, BlendsTowardFirstPersonFadeTheLightAndBringTheHandsPastEightTenths) {
    Start();
    farBody->SetActive(true);
    // Calls the handler directly to get the back light on, and the frames after it let the fade in
    // finish before the blend back begins.
    hero->OnCameraBlendCompleteHandler(true);
    Frame(20);
    ASSERT_TRUE(backLight->activeSelf());

    ASSERT_FALSE(camera->IsOffsetCameraActive());
    camera->OnOffsetCameraStateChanged.Raise(false);
    // The view's flag drops at once, while the light's object goes inactive only when its fade has
    // ended, as the last checks confirm.
    EXPECT_FALSE(view->IsBackLightActive());
    camera->OnCameraBlendProgress.Raise(0.5f);
    // 0.8 itself is not past the threshold. At 0.81 the far body goes and the hands come in the
    // same step, so the two are not shown together.
    camera->OnCameraBlendProgress.Raise(0.8f);
    EXPECT_TRUE(farBody->activeSelf());
    EXPECT_FALSE(view->IsHandsHolderActive());
    camera->OnCameraBlendProgress.Raise(0.81f);
    EXPECT_FALSE(farBody->activeSelf());
    EXPECT_TRUE(view->IsHandsHolderActive());
    EXPECT_TRUE(hands->activeSelf());
    camera->OnCameraBlendComplete.Raise(false);  // nothing more at first person
    EXPECT_FALSE(view->IsBackLightActive());
    Frame(20);
    EXPECT_FALSE(backLight->activeSelf());
    EXPECT_FLOAT_EQ(rightHand->transform().localPosition().x, PlayerView::HAND_SHOWN_X);
    EXPECT_FLOAT_EQ(leftHand->transform().localPosition().x, -PlayerView::HAND_SHOWN_X);
}

TEST_F(PlayerControllerTest, DisposeDetachesFromTheTimerRecordAndCamera) {
    Start();
    const int ticks = timer.OnTick.Count();
    const int fixedTicks = timer.OnFixedTick.Count();
    hero->Dispose();
    // A second Dispose must be harmless: the counts below drop by one round of removals, not two.
    hero->Dispose();
    EXPECT_EQ(timer.OnTick.Count(), ticks - 2);  // the machine's and the model's
    EXPECT_EQ(timer.OnFixedTick.Count(), fixedTicks - 1);
    hero->CurrentHealth(50.0f);
    // If the hero still listened to the record, this purchase would double the maximum and lift
    // the health from 50 to 100.
    save.PlayerHealth(100.0f);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 50.0f);
    camera->OnOffsetCameraStateChanged.Raise(false);
    EXPECT_FALSE(view->IsBackLightActive());
    EXPECT_EQ(camera->OnCameraBlendProgress.Count(), 0);
}

}  // namespace
