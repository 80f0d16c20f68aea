/*
 * Renders inventory cells from a table of items and empty looks, then checks every visible part:
 * background, icon, power label, merge strip and new-item mark. Each case first draws an empty
 * cell and then the case's content into the same widget, so state left by the earlier render would
 * show up. A separate test covers how the slot index is kept.
 */
#include "UI/Custom/PlayerInventorySlotView.h"

#include "WidgetFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CellCase {
    const char* name;
    const char* itemId;  // none: an empty cell
    // Used twice: given to the item, and expected back from the strip when that is shown.
    int progress;
    bool emptySpriteSet;
    const char* bg;
    const char* icon;   // none: the icon's object is hidden
    const char* power;  // none: the label is hidden
    // Otherwise the number of points the strip must hold, lit or not.
    int points;         // -1: the strip is hidden
};
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class InventoryCellSetup : public WidgetTest, public testing::WithParamInterface<CellCase> {};

TEST_P(InventoryCellSetup, ShowsTheItemOrTheEmptyLook) {
    const CellCase& c = GetParam();
    if (c.emptySpriteSet) config.SetEmptyInventorySprite(S("Cell/Empty"));
    eng::Image* mark = nullptr;
    auto* cell = MakeSlot<PlayerInventorySlotView>([&](eng::SceneObject* root, PlayerInventorySlotView::Settings& s) {
        mark = Child(root, "New")->AddComponent<eng::Image>();
        s.newItemIcon = mark;
    });
    // The mark is switched on beforehand so that finding it off at the end is Setup's doing.
    cell->SetNewItemIconActive(true);
    // A previous empty render hid the icon; Setup must bring it back for an item.
    cell->Setup(nullptr, 5);

    auto item = c.itemId ? Item(c.itemId, c.progress) : nullptr;
    cell->Setup(item, 3);

    eng::Image* icon = parts.icon;
    eng::Image* bg = parts.bg;
    eng::Text* power = parts.power;
    MergeProgress* strip = parts.strip;

    EXPECT_EQ(cell->EquipmentData(), item);
    EXPECT_EQ(cell->SlotIndex(), 3);
    EXPECT_FALSE(mark->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(bg), c.bg);
    if (c.icon) {
        EXPECT_TRUE(icon->gameObject()->activeSelf());
        EXPECT_EQ(SpriteName(icon), c.icon);
    } else {
        EXPECT_FALSE(icon->gameObject()->activeSelf());
    }
    EXPECT_EQ(power->gameObject()->activeSelf(), c.power != nullptr);
    if (c.power) {
        EXPECT_EQ(power->text, c.power);
    }
    EXPECT_EQ(strip->gameObject()->activeSelf(), c.points >= 0);
    if (c.points >= 0) {
        // Stops the case on a wrong size, before the progress is compared.
        ASSERT_EQ(static_cast<int>(strip->CurrentPoints().size()), c.points);
        EXPECT_EQ(strip->Progress(), c.progress);
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

// Sword_2 is level 2 with three points per merge, giving Bg/2 and three points of which two are
// lit. An empty cell takes the background stored under level 0, and its icon object stays visible
// only if the config has an empty sprite.
INSTANTIATE_TEST_SUITE_P(
    Cells, InventoryCellSetup,
    testing::Values(CellCase{"MergeableItem", "Sword_2", 2, false, "Bg/2", "UiEquipmentIcons/Sword_2", "20", 3},
                    // PointsForMerge 0: the "cannot merge" background, no strip, the score still shows.
                    CellCase{"NonMergeableItem", "Torch_1", 0, false, "Bg/NoMerge", "UiEquipmentIcons/Torch_1", "10",
                             -1},
                    CellCase{"EmptyWithSprite", nullptr, 0, true, "Bg/Empty", "Cell/Empty", nullptr, -1},
                    CellCase{"EmptyWithoutSprite", nullptr, 0, false, "Bg/Empty", nullptr, nullptr, -1}),
    [](const testing::TestParamInfo<CellCase>& p) { return p.param.name; });

using InventoryCell = WidgetTest;

// A negative index means "leave it": 4 survives a call with -1. Zero is a real index and does
// replace it, so the rule turns on the sign and not on the value being nonzero.
TEST_F(InventoryCell, NegativeSlotIndexKeepsTheCurrentOne) {
    auto* cell = MakeSlot<PlayerInventorySlotView>([](eng::SceneObject*, PlayerInventorySlotView::Settings&) {});
    cell->Setup(nullptr, 4);
    cell->Setup(Item("Sword_1"), -1);
    EXPECT_EQ(cell->SlotIndex(), 4);
    cell->Setup(nullptr, 0);
    EXPECT_EQ(cell->SlotIndex(), 0);
}

}  // namespace
