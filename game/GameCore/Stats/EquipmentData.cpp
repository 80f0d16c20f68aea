/*
 * Fills a run-time item from the config row stored under its id and guards its merge points. Both
 * constructors settle the config and the id first, because FillFromRow and MaxMergeProgress look
 * the row up through them.
 */
#include "GameCore/Stats/EquipmentData.h"

#include "Config/Config.h"
#include "GameCore/Stats/EquipmentId.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

#include <utility>

namespace {
// A null config and an unknown id both give null; the result points into the config's own table.
const EquipmentConfigData* FindRow(const Config* config, const std::string& id) {
    if (!config) return nullptr;
    auto& table = config->EquipmentData();
    auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}
}  // namespace

EquipmentData::EquipmentData(::EquipmentType equipmentType, int level, int mergeProgress)
    : _config(eng::DiContainer::ProjectResolve<Config>()),
      _equipmentType(equipmentType),
      _id(MakeEquipmentId(equipmentType, level)) {
    FillFromRow(mergeProgress, false);
}

EquipmentData::EquipmentData(std::string id, int mergeProgress)
    : _config(eng::DiContainer::ProjectResolve<Config>()), _id(std::move(id)) {
    FillFromRow(mergeProgress, true);
}

void EquipmentData::FillFromRow(int mergeProgress, bool takeType) {
    const EquipmentConfigData* row = FindRow(_config, _id);
    if (!row) {
        eng::Log::Error("Equipment data for ID " + _id + " not found in config.");
        return;
    }
    // A rejected value leaves the progress at 0, and the other fields are still filled.
    SetMergeProgress(mergeProgress);
    if (takeType) _equipmentType = row->EquipmentType;
    _equipmentSlots = row->EquipmentSlots;
    _level = row->Level;
    _stats = row->Stats;
    _powerScore = row->PowerScore;
    _displayName = row->DisplayedName;
}

int EquipmentData::MaxMergeProgress() const {
    const EquipmentConfigData* row = FindRow(_config, _id);
    return row ? row->PointsForMerge : 0;
}

// An item without a row has level 0, so it is not special although its maximum is 0.
bool EquipmentData::IsSpecial() const { return _level == 1 && MaxMergeProgress() < 1; }

void EquipmentData::SetMergeProgress(int progress) {
    int max = MaxMergeProgress();
    // With a maximum of 3, 0 to 3 pass and 4 is refused; with a maximum of 0, 7 passes but -1 does
    // not.
    if (progress >= 0 && (max < 1 || progress <= max)) {
        _currentMergeProgress = progress;
        return;
    }
    // The range accepted starts at 0 although the message says 1: new items are made with 0.
    eng::LogError("Invalid merge progress: {0}. Must be between 1 and {1}.", progress, max);
}
