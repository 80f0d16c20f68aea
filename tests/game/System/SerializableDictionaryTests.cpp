/*
 * Checks the conversion between a list of rows, which may repeat a key, and an ordered map. Rows
 * are written through Items() and read back merged by ToDictionary() or GetValue(), while
 * FromDictionary() goes the other way and overwrites them.
 */
#include "GameCore/Stats/StatsType.h"
#include "System/SerializableDictionary.h"

#include <gtest/gtest.h>

using StatTable = SerializableDictionary<StatsType, float>;
using StatMap = eng::OrderedMap<StatsType, float>;

TEST(SerializableDictionaryTest, LaterRowsOfAKeyWinWithoutMovingItsEntry) {
    StatTable table;
    table.Items() = {{StatsType::Armor, 1.0f}, {StatsType::Health, 30.0f}, {StatsType::Armor, 4.0f}};
    EXPECT_EQ(table.ToDictionary(), (StatMap{{StatsType::Armor, 4.0f}, {StatsType::Health, 30.0f}}));
    EXPECT_EQ(table.GetValue(StatsType::Armor), 4.0f);
    EXPECT_EQ(table.GetValue(StatsType::MeleeDamage), 0.0f);  // no row holds it
    EXPECT_EQ(table.Items().size(), 3u);                      // the rows stay as edited
}

TEST(SerializableDictionaryTest, FromDictionaryReplacesTheRowsInMapOrder) {
    StatTable table;
    table.Items() = {{StatsType::Armor, 1.0f}, {StatsType::Armor, 2.0f}};
    // Neither key is Armor, so an old row that survived would break the size check below.
    const StatMap map{{StatsType::MeleeDamage, 5.0f}, {StatsType::Health, 20.0f}};
    table.FromDictionary(map);
    ASSERT_EQ(table.Items().size(), 2u);
    EXPECT_EQ(table.Items()[0].Key, StatsType::MeleeDamage);
    EXPECT_EQ(table.Items()[1].Key, StatsType::Health);
    EXPECT_EQ(table.ToDictionary(), map);
}
