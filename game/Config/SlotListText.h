#pragma once

#include "GameCore/Stats/EquipmentSlot.h"

#include <string>
#include <string_view>
#include <vector>

// The slots an item fits as the asset and the spreadsheet write them: one slot name per piece,
// separated by "/", in order ("ArmR/ArmL").

// Appends the slots of `text` to `slots`; false at the first piece that names no slot (empty,
// unknown, or None), which `badPiece` then holds.
bool ParseSlotList(std::string_view text, std::vector<EquipmentSlot>& slots, std::string_view& badPiece);
std::string SlotListText(const std::vector<EquipmentSlot>& slots);
