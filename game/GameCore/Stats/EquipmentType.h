#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class EquipmentType : int { None = -1, EmptyHand = 0, EmptyBody = 1, Mace = 2, Sword = 3, Axe = 4, BodyArmor = 5, Torch = 6 };

const char* ToString(EquipmentType value);
// The member of that exact name, or none.
std::optional<EquipmentType> ParseEquipmentType(std::string_view name);
