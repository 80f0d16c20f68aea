/*
 * Builds equipment rows and the table that holds them, so a test states only the values it cares
 * about.
 */
#pragma once

#include "Config/Config.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Equipment-table rows for tests.
inline EquipmentConfigData MakeRow(EquipmentType type, int level, int pointsForMerge,
                                   std::vector<EquipmentSlot> slots = {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                                   std::initializer_list<std::pair<StatsType, float>> stats = {}) {
    EquipmentConfigData row;
    row.EquipmentType = type;
    row.Level = level;
    *row.EquipmentSlots = std::move(slots);
    row.DisplayedName = row.Id() + " name";
    for (auto& [stat, value] : stats) row.Stats->ChangeStat(stat, value, false);
    row.PointsForMerge = pointsForMerge;
    // Derived from the level: level 3 scores 30.
    row.PowerScore = level * 10;
    return row;
}

// Rows keyed by their id, in the given order.
inline EquipmentTable MakeTable(std::vector<EquipmentConfigData> rows) {
    EquipmentTable table;
    // Reading the id beside the move is fine: std::move is only a cast, and the row is moved from
    // inside emplace, after both arguments have been evaluated.
    for (auto& row : rows) table.emplace(row.Id(), std::move(row));
    return table;
}
