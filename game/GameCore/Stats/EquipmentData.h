#pragma once

#include "GameCore/Stats/EquipmentSlot.h"
#include "GameCore/Stats/EquipmentType.h"
#include "GameCore/Stats/Stats.h"

#include <memory>
#include <string>
#include <vector>

class Config;

// A run-time item: what the hero carries, loot drops and the inventory merges. It takes its
// level, slots, stats and power score from its row of Config::EquipmentData and holds its own
// merge points. Slots and stats are the row's own objects (shared, never copied), so two items of
// one row compare equal by the identity of their slot lists.
class EquipmentData {
public:
    // Keeps the given kind; level only forms the id, the row's Level is taken.
    EquipmentData(::EquipmentType equipmentType, int level, int mergeProgress);
    // Takes the kind from the row; without a row the kind stays EmptyHand.
    EquipmentData(std::string id, int mergeProgress);

    ::EquipmentType EquipmentType() const { return _equipmentType; }
    int Level() const { return _level; }
    // The row's list; none when the id has no row.
    const std::vector<EquipmentSlot>* EquipmentSlots() const { return _equipmentSlots.get(); }
    // The row's table; none when the id has no row.
    const ::Stats* Stats() const { return _stats.get(); }
    // The row's DisplayedName; empty when the id has no row.
    const std::string& DisplayName() const { return _displayName; }
    const std::string& Id() const { return _id; }
    int CurrentMergeProgress() const { return _currentMergeProgress; }
    int PowerScore() const { return _powerScore; }

    // PointsForMerge of the row, read from Config on every call; 0 without a row. Below 1: cannot merge.
    int MaxMergeProgress() const;
    // Level 1 and cannot be merged.
    bool IsSpecial() const;

    // Accepts 0..MaxMergeProgress (any value from 0 when the item cannot merge); otherwise logs
    // and keeps the current value.
    void SetMergeProgress(int progress);

private:
    // Fills the item from its row, or logs that there is none.
    void FillFromRow(int mergeProgress, bool takeType);

    const Config* _config = nullptr;  // the project's, not owned; may be none
    ::EquipmentType _equipmentType = ::EquipmentType::EmptyHand;
    int _level = 0;
    std::shared_ptr<const std::vector<EquipmentSlot>> _equipmentSlots;
    std::shared_ptr<const ::Stats> _stats;
    std::string _displayName;
    std::string _id;
    int _currentMergeProgress = 0;
    int _powerScore = 0;
};
