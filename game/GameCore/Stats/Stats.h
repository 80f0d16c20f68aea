#pragma once

#include "GameCore/Stats/StatValue.h"
#include "GameCore/Stats/StatsType.h"

#include <deque>
#include <initializer_list>
#include <utility>

// Entries in the order they were added. A deque keeps every StatValue at its address when
// entries are appended, and entries are never removed.
using StatsMap = std::deque<std::pair<StatsType, StatValue>>;

// A table of fighter statistics: the hero's sum, an enemy's own, or an equipment row's values.
class Stats {
public:
    // All five statistics at 0, in the order MeleeDamage, RangeDamage, Armor, Health, AttackSpeed.
    Stats();
    // Exactly these entries, in this order (a stored table may lack some statistics).
    explicit Stats(std::initializer_list<std::pair<StatsType, float>> entries);

    // None when the table has no entry for the type.
    StatValue* GetStat(StatsType type);
    const StatValue* GetStat(StatsType type) const;

    // Sets (or with isIncrease adds to) the entry in place; a missing entry is appended with value.
    void ChangeStat(StatsType type, float value, bool isIncrease);
    // ChangeStat for every entry of stats, in its order.
    void ChangeStat(const Stats& stats, bool isIncrease);

    // Every entry to 0; nothing is removed.
    void ResetStat();
    // The entry to 0 when present; an absent type stays absent.
    void ResetStat(StatsType type);

    // The live table, not a copy.
    const StatsMap& StatsDictionary() const { return _stats; }

private:
    StatsMap _stats;
};
