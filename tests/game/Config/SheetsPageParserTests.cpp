/*
 * Feeds hand-written sheet rows to the equipment and level-drop page parsers and pins what they
 * accept and how they report a bad cell. A failed parse returns an empty optional and fills
 * SheetCellError with a zero-based row index, a column letter and a reason. Drop rows are checked
 * against an equipment table passed in by the caller, so that table has to exist first.
 */
#include "Config/SheetsPageParser.h"
#include "support/EquipmentRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Row = std::vector<std::string>;

// Ten cells, columns A to J, that parse as Sword_1. Each equipment failure case changes one cell
// or cuts the row short, so the reported column follows from that change.
const Row GOOD = {"Sword", "ArmR/ArmL", "1", "Rusty Sword", "2", "MeleeDamage", "5", "AttackSpeed", "0.25", "5"};

// Takes the row by value, so GOOD stays untouched. The letter becomes an index, 'G' - 'A' = 6, and
// operator[] checks no bounds: pass an upper-case letter whose cell exists.
Row With(Row row, char column, const char* text) {
    row[static_cast<std::size_t>(column - 'A')] = text;
    return row;
}

TEST(SheetsPageParser, BadEquipmentCellNamesItsRowAndColumn) {
    struct Case {
        Row row;
        char column;
        std::string reason;
    };
    // Nine cells end at I, so J is missing; the six below end at F, a stat type without its value
    // in G.
    Row shortRow(GOOD.begin(), GOOD.begin() + 9);
    Row typeWithoutValue(GOOD.begin(), GOOD.begin() + 6);
    const Case cases[] = {
        {With(GOOD, 'A', "Swrd"), 'A', "\"Swrd\" names no EquipmentType"},
        {With(GOOD, 'A', "sword"), 'A', "\"sword\" names no EquipmentType"},
        {With(GOOD, 'A', "None"), 'A', "\"None\" is not an item kind"},
        {With(GOOD, 'B', "ArmR/"), 'B', "an empty slot name in \"ArmR/\""},
        {With(GOOD, 'B', ""), 'B', "an empty slot name in \"\""},
        {With(GOOD, 'B', "ArmR/Hand"), 'B', "\"Hand\" names no EquipmentSlot"},
        {With(GOOD, 'B', "None"), 'B', "\"None\" is not a slot"},
        {With(GOOD, 'C', "1.0"), 'C', "\"1.0\" is not a whole number"},
        {With(GOOD, 'C', " 1"), 'C', "\" 1\" is not a whole number"},
        {With(GOOD, 'C', "0"), 'C', "the level must be 1 or more"},
        {With(GOOD, 'C', "99999999999"), 'C', "\"99999999999\" is not a whole number"},
        {With(GOOD, 'E', ""), 'E', "\"\" is not a whole number"},
        {With(GOOD, 'F', "Speed"), 'F', "\"Speed\" names no StatsType"},
        {With(GOOD, 'G', "0,5"), 'G', "\"0,5\" is not a number"},
        {With(GOOD, 'G', "nan"), 'G', "\"nan\" is not a number"},
        {With(GOOD, 'I', ""), 'I', "\"\" is not a number"},
        {With(GOOD, 'J', "5\n"), 'J', "\"5 \" is not a whole number"},  // a line break stays out of the log
        {typeWithoutValue, 'G', "the row ends before this column"},
        {shortRow, 'J', "the row ends before this column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        SheetCellError error;
        // The bad row is the second: rows before it do not matter.
        Row first = With(GOOD, 'C', "7");
        // Level 7 makes the first row Sword_7, so it cannot clash with a second row that is still
        // Sword_1 and mask the cell error under test.
        EXPECT_FALSE(ParseEquipmentPage({first, c.row}, error).has_value());
        EXPECT_EQ(error.RowIndex, 1);
        EXPECT_EQ(error.Column, c.column);
        EXPECT_EQ(error.Reason, c.reason);
    }
}

TEST(SheetsPageParser, EquipmentRowsAllowEmptyStatPairsAndRejectADuplicateId) {
    SheetCellError error;
    Row noStats = {"Axe", "ArmL", "3", "", "0", "", "", "", "", "-1"};
    auto table = ParseEquipmentPage({noStats, GOOD}, error);
    ASSERT_TRUE(table.has_value()) << error.Reason;
    const EquipmentConfigData& axe = table->at("Axe_3");
    EXPECT_EQ(axe.PowerScore, -1);
    for (auto& [stat, value] : axe.Stats->StatsDictionary()) EXPECT_EQ(value.Value(), 0.0f);
    // Each row has a slot list of its own.
    EXPECT_NE(table->at("Axe_3").EquipmentSlots, table->at("Sword_1").EquipmentSlots);

    // The name in D is no part of the id, so "Other" still collides with Sword_1. The later row is
    // blamed, index 2, at column A.
    EXPECT_FALSE(ParseEquipmentPage({GOOD, noStats, With(GOOD, 'D', "Other")}, error).has_value());
    EXPECT_EQ(error.RowIndex, 2);
    EXPECT_EQ(error.Column, 'A');
    EXPECT_EQ(error.Reason, "a second row for Sword_1");
}

TEST(SheetsPageParser, DropRowsNeedTheirItemInTheEquipmentTable) {
    EquipmentTable equipment = MakeTable({MakeRow(EquipmentType::Sword, 1, 2)});
    struct Case {
        Row row;
        char column;
        std::string reason;
    };
    // Kind and level together pick the equipment row: Sword with level 2 finds no match, and the
    // error points at the kind in D, not the level in E.
    const Case cases[] = {
        {{"x", "1", "Ordinary", "Sword", "1"}, 'A', "\"x\" is not a whole number"},
        {{"1", "1", "rare", "Sword", "1"}, 'C', "\"rare\" names no PoolType"},
        {{"1", "1", "Rare", "None", "1"}, 'D', "\"None\" is not an item kind"},
        {{"1", "1", "Rare", "Sword", "2"}, 'D', "no Equipment row for Sword_2"},
        {{"1", "1", "Rare", "Sword"}, 'E', "the row ends before this column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        SheetCellError error;
        EXPECT_FALSE(ParseLevelDropPage({c.row}, equipment, error).has_value());
        EXPECT_EQ(error.RowIndex, 0);
        EXPECT_EQ(error.Column, c.column);
        EXPECT_EQ(error.Reason, c.reason);
    }
    // Repeated rows are kept: each is one more chance to drop the item.
    SheetCellError error;
    auto drops = ParseLevelDropPage({{"2", "4", "Rare", "Sword", "1"}, {"2", "4", "Rare", "Sword", "1"}}, equipment, error);
    ASSERT_TRUE(drops.has_value());
    EXPECT_EQ(drops->size(), 2u);
}

}  // namespace
