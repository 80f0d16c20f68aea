#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class PoolType : int { Ordinary = 0, Rare = 1 };

const char* ToString(PoolType value);
// The member of that exact name, or none.
std::optional<PoolType> ParsePoolType(std::string_view name);
