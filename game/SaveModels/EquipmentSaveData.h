#pragma once

#include <string>
#include <utility>

// One stored item: its item id ("Sword_1") and the merge points it had when stored.
struct EquipmentSaveData {
    EquipmentSaveData(std::string equipmentId, int mergeProgress)
        : Id(std::move(equipmentId)), MergeProgress(mergeProgress) {}

    std::string Id;
    int MergeProgress;

    bool operator==(const EquipmentSaveData&) const = default;
};
