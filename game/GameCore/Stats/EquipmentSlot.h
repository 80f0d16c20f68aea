#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class EquipmentSlot : int { None = -1, ArmR = 0, ArmL = 1, Body = 2 };

const char* ToString(EquipmentSlot value);
// The member of that exact name, or none.
std::optional<EquipmentSlot> ParseEquipmentSlot(std::string_view name);
