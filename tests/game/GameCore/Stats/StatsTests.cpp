/*
 * Checks the table of stats that items and sums are built on: an ordered list of entries that can
 * be set, added to, reset and merged with another table. Entries keep the order in which they were
 * added, and a pointer from GetStat stays valid while the table grows. Several tests take such a
 * pointer first and read later changes through it.
 */
#include "GameCore/Stats/Stats.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lists the keys in iteration order, so that tests can compare order as well as content.
std::vector<StatsType> Order(const Stats& stats) {
    std::vector<StatsType> out;
    for (auto& entry : stats.StatsDictionary()) out.push_back(entry.first);
    return out;
}

const std::vector<StatsType> kConstructorOrder = {StatsType::MeleeDamage, StatsType::RangeDamage, StatsType::Armor,
                                                  StatsType::Health, StatsType::AttackSpeed};

TEST(Stats, NewTableHoldsFiveZeroStatsInItsOrder) {
    Stats stats;
    EXPECT_EQ(Order(stats), kConstructorOrder);
    for (auto& entry : stats.StatsDictionary()) EXPECT_EQ(entry.second.Value(), 0.0f);
}

// With true the amount is added, with false it replaces the value: 0 + 2 gives 2, 2 + 3 gives 5,
// and setting 5 leaves 5 rather than 10.
TEST(Stats, ChangeStatSetsOrAddsInPlace) {
    Stats stats;
    StatValue* armor = stats.GetStat(StatsType::Armor);
    ASSERT_NE(armor, nullptr);
    stats.ChangeStat(StatsType::Armor, 2, true);
    EXPECT_EQ(armor->Value(), 2.0f);
    stats.ChangeStat(StatsType::Armor, 3, true);
    EXPECT_EQ(armor->Value(), 5.0f);
    stats.ChangeStat(StatsType::Armor, 5, false);
    EXPECT_EQ(armor->Value(), 5.0f);
    stats.ChangeStat(StatsType::Health, -1, false);
    EXPECT_EQ(Order(stats), kConstructorOrder);  // changed entries keep their place
    EXPECT_EQ(stats.GetStat(StatsType::Armor), armor);
}

// An absent stat has nothing to add to, so it is appended with the given amount in both modes.
TEST(Stats, MissingStatIsAppendedWhateverIsIncreaseSays) {
    Stats stats({{StatsType::Health, 1}});
    EXPECT_EQ(stats.GetStat(StatsType::Armor), nullptr);
    StatValue* health = stats.GetStat(StatsType::Health);

    stats.ChangeStat(StatsType::Armor, 5, true);
    stats.ChangeStat(StatsType::MeleeDamage, 3, false);
    // Health starts at 1, so a hundred steps of 1 end at 101.
    for (int i = 0; i < 100; ++i) stats.ChangeStat(StatsType::Health, 1, true);

    EXPECT_EQ(Order(stats), (std::vector<StatsType>{StatsType::Health, StatsType::Armor, StatsType::MeleeDamage}));
    EXPECT_EQ(stats.GetStat(StatsType::Armor)->Value(), 5.0f);
    EXPECT_EQ(stats.GetStat(StatsType::MeleeDamage)->Value(), 3.0f);
    // Appending never moves an earlier value: the pointer taken first still shows the changes.
    EXPECT_EQ(stats.GetStat(StatsType::Health), health);
    EXPECT_EQ(health->Value(), 101.0f);
}

// Resetting zeroes the values but keeps all five entries, so the 999 does not leak into the sum
// and the order stays fixed. MeleeDamage is in both tables and gives 5 + 1 = 6.
TEST(Stats, ResetThenSumTwoTablesGivesPerStatSums) {
    Stats sword({{StatsType::MeleeDamage, 5}, {StatsType::AttackSpeed, 0.25f}});
    Stats armour({{StatsType::Health, 120}, {StatsType::Armor, 2}, {StatsType::MeleeDamage, 1}});
    Stats sum;
    sum.ChangeStat(StatsType::Health, 999, false);
    sum.ResetStat();
    ASSERT_EQ(sum.StatsDictionary().size(), 5u);
    for (auto& entry : sum.StatsDictionary()) EXPECT_EQ(entry.second.Value(), 0.0f);

    sum.ChangeStat(sword, true);
    sum.ChangeStat(armour, true);
    EXPECT_EQ(Order(sum), kConstructorOrder);
    EXPECT_EQ(sum.GetStat(StatsType::MeleeDamage)->Value(), 6.0f);
    EXPECT_EQ(sum.GetStat(StatsType::RangeDamage)->Value(), 0.0f);
    EXPECT_EQ(sum.GetStat(StatsType::Armor)->Value(), 2.0f);
    EXPECT_EQ(sum.GetStat(StatsType::Health)->Value(), 120.0f);
    EXPECT_EQ(sum.GetStat(StatsType::AttackSpeed)->Value(), 0.25f);
    EXPECT_EQ(sword.GetStat(StatsType::MeleeDamage)->Value(), 5.0f);  // the source is not changed
    EXPECT_EQ(sword.StatsDictionary().size(), 2u);
}

TEST(Stats, ChangeStatWithTableAppendsInTheSourceOrderAndMaySumItself) {
    Stats target({{StatsType::Armor, 1}});
    Stats source({{StatsType::Health, 4}, {StatsType::Armor, 2}, {StatsType::RangeDamage, 3}});
    // Setting from a table replaces Armor 1 by 2 in its place, then appends Health and RangeDamage
    // as the source lists them.
    target.ChangeStat(source, false);
    EXPECT_EQ(Order(target), (std::vector<StatsType>{StatsType::Armor, StatsType::Health, StatsType::RangeDamage}));
    EXPECT_EQ(target.GetStat(StatsType::Armor)->Value(), 2.0f);

    // Source and target are the same object here. Each value must be added just once: Armor 2 + 2
    // = 4 and Health 4 + 4 = 8.
    target.ChangeStat(target, true);
    EXPECT_EQ(target.GetStat(StatsType::Armor)->Value(), 4.0f);
    EXPECT_EQ(target.GetStat(StatsType::Health)->Value(), 8.0f);
}

// Unlike ChangeStat, resetting an absent stat does not append it.
TEST(Stats, ResetOneStatLeavesAnAbsentOneAbsent) {
    Stats stats({{StatsType::Health, 4}, {StatsType::Armor, 2}});
    stats.ResetStat(StatsType::Health);
    stats.ResetStat(StatsType::MeleeDamage);
    EXPECT_EQ(stats.GetStat(StatsType::Health)->Value(), 0.0f);
    EXPECT_EQ(stats.GetStat(StatsType::Armor)->Value(), 2.0f);
    EXPECT_EQ(stats.GetStat(StatsType::MeleeDamage), nullptr);
}

}  // namespace
