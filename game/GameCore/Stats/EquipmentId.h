#pragma once

#include "GameCore/Stats/EquipmentType.h"

#include <string>

// The item id of a kind at a level, "{0}_{1}": Sword at level 1 is "Sword_1".
std::string MakeEquipmentId(EquipmentType type, int level);
