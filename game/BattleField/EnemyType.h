#pragma once

#include <optional>
#include <string_view>

// The kinds of enemy; keys the enemy templates of Config.
enum class EnemyType : int {
    PeasantWithClub = 0,
    CrossbowMan = 1,
    Knight = 2,
    PeasantWithFork = 3,
    PeasantWithStones = 4,
    PeasantWithTorch = 5,
    SpearMan = 6
};

const char* ToString(EnemyType value);
// The member of that exact name, or none.
std::optional<EnemyType> ParseEnemyType(std::string_view name);
