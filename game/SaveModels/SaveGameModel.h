#pragma once

#include "GameCore/Stats/EquipmentSlot.h"
#include "SaveModels/EquipmentSaveData.h"
#include "engine/core/Event.h"
#include "engine/core/FloatJson.h"
#include "engine/core/OrderedMap.h"

#include <array>
#include <optional>

// All of the player's progress: one record, stored as JSON text by SaveManager.
// Gameplay changes the one in-memory record bound in the project scope; it is written only at
// the save points. Not copyable, so that nobody changes a copy by mistake; movable.
class SaveGameModel {
public:
    static constexpr int InventoryCapacity = 8;

    using EquipmentMap = eng::OrderedMap<EquipmentSlot, EquipmentSaveData>;
    // An empty cell holds no item.
    using InventoryCells = std::array<std::optional<EquipmentSaveData>, InventoryCapacity>;

    SaveGameModel();
    SaveGameModel(SaveGameModel&&) = default;
    SaveGameModel& operator=(SaveGameModel&&) = default;
    SaveGameModel(const SaveGameModel&) = delete;
    SaveGameModel& operator=(const SaveGameModel&) = delete;

    // Raised by the setters after a changed value is stored.
    eng::Event<> OnCoinsAmountChanged;
    eng::Event<> OnPlayerHealthChanged;
    eng::Event<> OnPlayerDamageChanged;

    bool IsFirstRun = true;
    int LocationIndex = 1;  // from 1
    int StageIndex = 1;     // from 1, within the location
    int HealthUpgradeLevel = 1;
    int DamageUpgradeLevel = 1;
    // -2: tutorial off or finished; -1: to be started; 0..6: the step in progress.
    int TutorialStepIndex = -2;
    // Equipped items in insertion order; a slot without an entry is empty.
    EquipmentMap PlayerEquipments;
    InventoryCells InventoryEquipments;

    int Coins() const { return _coins; }
    void Coins(int value);
    // Bonus to the hero's maximum health bought with upgrades.
    float PlayerHealth() const { return _playerHealth; }
    void PlayerHealth(float value);
    // Bonus to the hero's melee damage bought with upgrades.
    float PlayerDamage() const { return _playerDamage; }
    void PlayerDamage(float value);

    // Same stored values; the events are not compared.
    bool operator==(const SaveGameModel& other) const;

private:
    friend void to_json(eng::FloatJson& json, const SaveGameModel& model);
    friend void from_json(const eng::FloatJson& json, SaveGameModel& model);

    int _coins = 0;
    float _playerHealth = 0.0f;
    float _playerDamage = 0.0f;
};

// The stored form: a JSON object with the record's fourteen members in a fixed order.
void to_json(eng::FloatJson& json, const SaveGameModel& model);
// Applies the members present in json, in their order, to model (normally a default record);
// unknown members are ignored. Throws std::exception with a readable message when a member has
// the wrong type, so that the caller can log it and fall back to a default record.
void from_json(const eng::FloatJson& json, SaveGameModel& model);
