#pragma once

#include "GameCore/Stats/EquipmentType.h"
#include "GameCore/Stats/PoolType.h"

// One row of the drop table: at location LevelIndex, stage StageIndex, pool PoolType may drop
// the item of EquipmentType at EquipmentLevel.
struct LevelDropData {
    int LevelIndex = 0;
    int StageIndex = 0;
    ::PoolType PoolType = ::PoolType::Ordinary;
    ::EquipmentType EquipmentType = ::EquipmentType::None;
    int EquipmentLevel = 0;
};
