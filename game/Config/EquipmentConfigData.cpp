/*
 * Derives a row's id from its item kind and level.
 */
#include "Config/EquipmentConfigData.h"

#include "GameCore/Stats/EquipmentId.h"

std::string EquipmentConfigData::Id() const { return MakeEquipmentId(EquipmentType, Level); }
