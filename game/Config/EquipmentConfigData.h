#pragma once

#include "GameCore/Stats/EquipmentSlot.h"
#include "GameCore/Stats/EquipmentType.h"
#include "GameCore/Stats/Stats.h"

#include <memory>
#include <string>
#include <vector>

// One row of the equipment table. Items made from the row share its slot list and stat table;
// a copy of the row shares them too.
struct EquipmentConfigData {
    ::EquipmentType EquipmentType = ::EquipmentType::None;
    int Level = 0;
    // The slots the item fits, in order; never none.
    std::shared_ptr<std::vector<EquipmentSlot>> EquipmentSlots = std::make_shared<std::vector<EquipmentSlot>>();
    std::string DisplayedName;
    // Never none.
    std::shared_ptr<::Stats> Stats = std::make_shared<::Stats>();
    // Merge points needed to reach the next level; below 1: the item cannot merge.
    int PointsForMerge = 0;
    int PowerScore = 0;

    // "{0}_{1}" of EquipmentType and Level.
    std::string Id() const;
};
