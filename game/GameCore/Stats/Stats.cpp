/*
 * Keeps statistics as a short list searched by type; setting, adding and resetting all change the
 * stored StatValue in place, so pointers from GetStat see the new values.
 */
#include "GameCore/Stats/Stats.h"

Stats::Stats()
    : Stats({{StatsType::MeleeDamage, 0.0f},
             {StatsType::RangeDamage, 0.0f},
             {StatsType::Armor, 0.0f},
             {StatsType::Health, 0.0f},
             {StatsType::AttackSpeed, 0.0f}}) {}

// A type listed twice keeps its first position and takes the last value.
Stats::Stats(std::initializer_list<std::pair<StatsType, float>> entries) {
    for (auto& [type, value] : entries) ChangeStat(type, value, false);
}

StatValue* Stats::GetStat(StatsType type) {
    for (auto& [t, v] : _stats)
        if (t == type) return &v;
    return nullptr;
}

const StatValue* Stats::GetStat(StatsType type) const { return const_cast<Stats*>(this)->GetStat(type); }

// With Armor at 2, a value of 3 gives 5 when increasing and 3 when not; a missing entry becomes 3
// either way.
void Stats::ChangeStat(StatsType type, float value, bool isIncrease) {
    if (StatValue* stat = GetStat(type)) {
        stat->SetValue(isIncrease ? stat->Value() + value : value);
        return;
    }
    _stats.emplace_back(type, StatValue(value));
}

void Stats::ChangeStat(const Stats& stats, bool isIncrease) {
    // Safe for stats == *this: every type is already present, so nothing is appended while iterating.
    for (auto& [type, value] : stats._stats) ChangeStat(type, value.Value(), isIncrease);
}

void Stats::ResetStat() {
    for (auto& entry : _stats) entry.second.SetValue(0.0f);
}

void Stats::ResetStat(StatsType type) {
    if (StatValue* stat = GetStat(type)) stat->SetValue(0.0f);
}
