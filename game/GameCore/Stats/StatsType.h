#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class StatsType : int { Health = 0, MeleeDamage = 1, RangeDamage = 2, Armor = 3, AttackSpeed = 4 };

const char* ToString(StatsType value);
// The member of that exact name, or none.
std::optional<StatsType> ParseStatsType(std::string_view name);
