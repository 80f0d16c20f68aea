/*
 * Checks what the inventory screen shows: the slide and its events, the badge for new items, the
 * full mark, the health display and the stats of a dragged item. The screen starts closed here and
 * each test that needs it open opens it, since several rules depend on what happened while it was
 * closed. Parts are looked up by their template names, and three frames of 0.125 s carry a slide
 * to its end. Some texts change just on a render, which the tests provoke by damaging the player.
 */
#include "UI/Huds/EquipmentHud/EquipmentHudView.h"

#include "UI/Custom/StatUiView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/Huds/EquipmentHud/EquipmentHudFixture.h"
#include "support/HitAreas.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Slot = EquipmentSlot;

class EquipmentHudViewTest : public EquipmentHudTest {
protected:
    // Both animation events go into one list, so a test can check their order and that none came
    // twice.
    EquipmentHudViewTest() {
        view->OnOpenAnimationComplete.Add(this, [this] { events.push_back("opened"); });
        view->OnCloseAnimationComplete.Add(this, [this] { events.push_back("closed"); });
    }

    // A part of the screen's template by name.
    eng::SceneObject* Part(const std::string& name) const { return Find(view->gameObject(), name); }
    // Searches depth first, starting with the object itself, and looks into inactive objects too,
    // so hidden parts can be checked. The first match wins: for a name used in several cells,
    // start from the cell's own object. Returns null when nothing matches.
    static eng::SceneObject* Find(eng::SceneObject* o, const std::string& name) {
        if (o->name == name) return o;
        for (eng::Transform* child : o->transform().children())
            if (eng::SceneObject* found = Find(child->gameObject(), name)) return found;
        return nullptr;
    }
    glm::vec2 Anchored(const std::string& name) const {
        return Part(name)->GetComponent<eng::RectTransform>()->anchoredPosition();
    }
    std::string TextOf(const std::string& name) const { return Part(name)->GetComponent<eng::Text>()->text; }
    // Reads the part's own flag, so a part under a hidden parent can still count as shown.
    bool Shown(const std::string& name) const { return Part(name)->activeSelf(); }
    bool Interactable() const { return view->OpenCloseButton()->interactable; }
};

// Showing the HUD a second time must reuse the view and its grid; building the cells again would
// give sixteen.
TEST_F(EquipmentHudViewTest, TheFirstShowingMakesTheEightCellsOnceAndForAll) {
    eng::Transform& grid = Part("InventoryGrid")->transform();
    EXPECT_EQ(grid.children().size(), 8u);
    ui->HideAdditional<EquipmentHudMediator>();
    Frame();
    ui->ShowAdditional<EquipmentHudMediator>(UiElementType::Hud);
    EXPECT_EQ(grid.children().size(), 8u);
    EXPECT_EQ(E().FindObjectsOfType<EquipmentHudView>().size(), 1u);
}

// The screen rests closed; opening slides the panel up and the holders in, with the camera.
TEST_F(EquipmentHudViewTest, OpeningAndClosingSlideTheScreenAndSwitchTheCamera) {
    EXPECT_EQ(Anchored("DownPart").y, EquipmentHudView::DOWN_PART_CLOSED_Y);
    EXPECT_FALSE(Shown("EquipmentSlotBody"));
    EXPECT_FALSE(camera->IsOffsetCameraActive());

    hud->OpenInventory();
    // The button is locked from the first moment of the slide, so a second click can't reverse it
    // halfway.
    EXPECT_FALSE(Interactable());
    EXPECT_TRUE(Shown("EquipmentSlotBody"));
    EXPECT_TRUE(Shown("HealthHolder"));
    EXPECT_TRUE(camera->IsOffsetCameraActive());
    Frame(2);  // 0.25 of 0.35 s
    EXPECT_LT(Anchored("DownPart").y, 0.0f);
    EXPECT_TRUE(events.empty());
    Frame();
    // The third frame reaches 0.375 s, past the 0.35 s slide, and the panel must stop exactly at
    // its end value.
    EXPECT_EQ(Anchored("DownPart").y, 0.0f);
    EXPECT_EQ(Anchored("LeftEquipmentHolder").x, 0.0f);
    EXPECT_EQ(Anchored("RightEquipmentHolder").x, 0.0f);
    EXPECT_TRUE(Interactable());
    EXPECT_THAT(events, ::testing::ElementsAre("opened"));

    // A render while open moves nothing.
    save.PlayerDamage(2.0f);
    EXPECT_FALSE(eng::Tweens().IsTweening(view));

    ClickChest();
    EXPECT_FALSE(Interactable());
    // Closing hides the slots and the health at once, while the panel still has its slide to run.
    EXPECT_FALSE(Shown("EquipmentSlotBody"));
    EXPECT_FALSE(Shown("HealthHolder"));
    EXPECT_FALSE(camera->IsOffsetCameraActive());
    Frame(3);
    EXPECT_EQ(Anchored("DownPart").y, EquipmentHudView::DOWN_PART_CLOSED_Y);
    // The holders leave to opposite sides, hence the opposite signs.
    EXPECT_EQ(Anchored("LeftEquipmentHolder").x, -EquipmentHudView::HOLDER_CLOSED_X);
    EXPECT_EQ(Anchored("RightEquipmentHolder").x, EquipmentHudView::HOLDER_CLOSED_X);
    EXPECT_TRUE(Interactable());
    EXPECT_THAT(events, ::testing::ElementsAre("opened", "closed"));
}

// Open, the slots, the cells, the sell slot and the chest button each have a place of their own:
// a press at the right arm's slot below the chest button is the slot's alone.
TEST_F(EquipmentHudViewTest, OpenNoTwoControlsShareAPlace) {
    hud->OpenInventory();
    // The places are compared at rest, because the rectangles still move during the slide.
    Frame(3);
    EXPECT_THAT(OverlappingHitAreas(view->gameObject(), false), ::testing::IsEmpty());
    const eng::Rect chest = view->OpenCloseButton()->gameObject()->GetComponent<eng::RectTransform>()->WorldRect();
    const eng::Rect armR = view->GetPlayerEquipmentIconsTransform(Slot::ArmR)->WorldRect();
    // Touching edges are allowed; the check is along y alone.
    EXPECT_LE(chest.max().y, armR.min().y);
}

TEST_F(EquipmentHudViewTest, ItemsArrivingWhileClosedAreMarkedNewWhenTheScreenNextOpens) {
    Give("Sword_1", 0);
    // The second item replaces the first, but the badge counts arrivals and not filled cells, so
    // it reads 2.
    Give("Mace_1", 0);  // the same cell twice
    EXPECT_TRUE(eng::Tweens().IsTweening(view->ChestIcon()->gameObject()->GetComponent<eng::Image>()));
    EXPECT_TRUE(Shown("NewItemsBadge"));
    EXPECT_EQ(TextOf("Count"), "2");

    hud->OpenInventory();
    Frame(3);
    EXPECT_TRUE(Find(view->InventorySlot(0)->gameObject(), "NewItem")->activeSelf());
    EXPECT_TRUE(eng::Tweens().IsTweening(view->InventorySlot(0)));
    EXPECT_FALSE(Find(view->InventorySlot(1)->gameObject(), "NewItem")->activeSelf());
    EXPECT_EQ(TextOf("Count"), "2");  // nothing re-rendered yet
    // The damage is here just to cause a render. It clears the mark on cell 0 and takes one of its
    // two arrivals off the count.
    save.PlayerDamage(1.0f);
    EXPECT_EQ(TextOf("Count"), "1");  // one occurrence stays
    EXPECT_FALSE(Find(view->InventorySlot(0)->gameObject(), "NewItem")->activeSelf());

    // Arrivals while open are not new.
    Give("Torch_1", 1);
    EXPECT_EQ(TextOf("Count"), "1");
}

TEST_F(EquipmentHudViewTest, AFullInventoryShowsItsMarkInPlaceOfTheBadge) {
    // Fills cells 0 to 7, the whole grid.
    for (int i = 0; i < 8; ++i) Give("Sword_1", i);
    EXPECT_TRUE(Shown("FullIcon"));
    EXPECT_FALSE(Shown("NewItemsBadge"));

    hud->OpenInventory();
    Frame(3);
    // A press lifts the item out of the hero's data, so seven items remain and the inventory stops
    // being full until the release returns it.
    Press(AtCell(3));
    EXPECT_FALSE(Shown("FullIcon"));
    Release(AtCell(3));
    EXPECT_TRUE(Shown("FullIcon"));
}

// The health shown is brought up to date whenever the screen opens.
TEST_F(EquipmentHudViewTest, TheHealthShowsRoundedAndIsTakenAgainAtEachOpening) {
    EXPECT_EQ(TextOf("HealthText"), "100 / 100");
    hero->CurrentHealth(42.5f);
    hud->OpenInventory();
    // 42.5 lies halfway and goes to the even 42.
    EXPECT_EQ(TextOf("HealthText"), "42 / 100");
    // The bar follows the rounded number, 42 of 100, and not 0.425.
    EXPECT_FLOAT_EQ(Part("HealthBar")->GetComponent<eng::Slider>()->value(), 0.42f);
}

TEST(EquipmentHudModel, DisplayHealthRoundsHalvesToEvenWithinOneToTenThousand) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The result is held between
    // 1 and 10000: 0.4 shows 1 and not 0, and 20000 shows 10000. NaN must also end at 1.
    const std::pair<float, int> cases[] = {
        {2.5f, 2},    {3.5f, 4},         {0.4f, 1},         {-7.0f, 1},
        {99.5f, 100}, {10000.4f, 10000}, {20000.0f, 10000}, {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (auto [health, shown] : cases) EXPECT_EQ(EquipmentHudModel::ToDisplayHealth(health), shown) << health;
}

// The dragged item's name and stats show while it is held, as many stats as there are rows.
TEST_F(EquipmentHudViewTest, TheDraggedItemsStatsFillTheRowsThereAre) {
    hud->OpenInventory();
    Frame(3);
    Give("Axe_1", 0);  // four stats, three rows
    // The fourth stat, AttackSpeed, has no row left and must be dropped without harm to the other
    // three.
    Press(AtCell(0));
    EXPECT_EQ(TextOf("Name"), "Axe_1 name");
    EXPECT_TRUE(Shown("DraggedStat0"));
    EXPECT_TRUE(Shown("DraggedStat2"));
    // Rows fill in the order of the item's data, so the first shows the melee damage of 6.
    EXPECT_EQ(Find(Part("DraggedStat0"), "Amount")->GetComponent<eng::Text>()->text, "6");

    // Dropping the item back on its own cell ends the drag, which empties the name and hides the
    // rows.
    Release(AtCell(0));
    EXPECT_EQ(TextOf("Name"), "");
    EXPECT_FALSE(Shown("DraggedStat0"));
}

}  // namespace
