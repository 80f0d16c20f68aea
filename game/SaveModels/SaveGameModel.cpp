/*
 * Holds the player's progress and converts it to and from a JSON record. Setters for coins, health
 * and damage raise an event on a real change, so listeners can follow the values without polling.
 * Reading is strict about kinds and ranges: a member that does not fit throws and ends the read,
 * while unknown members are ignored and absent ones keep the model's present value. The equipment
 * map and the inventory are built aside and moved in whole once all their entries have been read.
 */
#include "SaveModels/SaveGameModel.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using eng::FloatJson;

// These starting weapons also remain after reading a record with no "PlayerEquipments" member. A
// record that has the member replaces them, even with an empty object.
SaveGameModel::SaveGameModel() {
    PlayerEquipments.Set(EquipmentSlot::ArmL, EquipmentSaveData("Sword_1", 0));
    PlayerEquipments.Set(EquipmentSlot::ArmR, EquipmentSaveData("Mace_1", 0));
}

void SaveGameModel::Coins(int value) {
    if (value == _coins) return;
    // Stored before the event is raised, so a handler that reads Coins() gets the new amount.
    _coins = value;
    OnCoinsAmountChanged.Raise();
}

void SaveGameModel::PlayerHealth(float value) {
    // The comparison is exact, so the smallest change raises the event. NaN never equals itself,
    // so setting NaN over NaN raises it too.
    if (value == _playerHealth) return;
    _playerHealth = value;
    OnPlayerHealthChanged.Raise();
}

void SaveGameModel::PlayerDamage(float value) {
    if (value == _playerDamage) return;
    _playerDamage = value;
    OnPlayerDamageChanged.Raise();
}

// Compares the stored values and leaves the events out, so two models with different listeners can
// be equal. Health and damage are compared exactly, and a NaN in either makes a model unequal even
// to its own copy.
bool SaveGameModel::operator==(const SaveGameModel& o) const {
    return IsFirstRun == o.IsFirstRun && LocationIndex == o.LocationIndex && StageIndex == o.StageIndex &&
           HealthUpgradeLevel == o.HealthUpgradeLevel && DamageUpgradeLevel == o.DamageUpgradeLevel &&
           TutorialStepIndex == o.TutorialStepIndex && PlayerEquipments == o.PlayerEquipments &&
           InventoryEquipments == o.InventoryEquipments && _coins == o._coins && _playerHealth == o._playerHealth &&
           _playerDamage == o._playerDamage;
}

namespace {

// A member of the wrong kind: the whole record is unreadable.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("Save record: " + what); }

// JSON has no NaN or infinity (the writer would put null there and the record would no longer
// read), so those are stored as the strings below and read back.
FloatJson WriteFloat(float value) {
    // NaN has to be tested by function, since comparing it with anything gives false. The strings
    // must stay the same as those ReadFloat accepts.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

float ReadFloat(const FloatJson& v, const std::string& name) {
    // Whole numbers are accepted as well, so 100 reads as 100.0. A string other than the three
    // spellings below falls through to the failure at the end.
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    Fail(fmt::format("\"{0}\" must be a number, found {1}", name, v.type_name()));
}

int ReadInt(const FloatJson& v, const std::string& name) {
    // The unsigned test has to come first, because the library's is_number_integer is also true
    // for unsigned values. Converted to a signed 64-bit number, 18446744073709551615 would become
    // -1 and pass the range check.
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        // A value that is too large leaves the branch without returning and reaches the range
        // error at the end: 3000000000 is above 2147483647 and fails there. A fraction such as
        // 1.5, or even 1.0, is not an integer kind and gets the other message.
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    } else if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    } else {
        Fail(fmt::format("\"{0}\" must be an integer, found {1}", name, v.type_name()));
    }
    Fail(fmt::format("\"{0}\" is out of the integer range: {1}", name, v.dump()));
}

bool ReadBool(const FloatJson& v, const std::string& name) {
    // No conversion is made: 0, 1 and "true" are refused.
    if (!v.is_boolean()) Fail(fmt::format("\"{0}\" must be true or false, found {1}", name, v.type_name()));
    return v.get<bool>();
}

FloatJson WriteItem(const EquipmentSaveData& item) {
    FloatJson j = FloatJson::object();
    j["Id"] = item.Id;
    j["MergeProgress"] = item.MergeProgress;
    return j;
}

// An item needs its Id; MergeProgress missing reads as 0; other members are ignored.
EquipmentSaveData ReadItem(const FloatJson& v, const std::string& where) {
    if (!v.is_object()) Fail(fmt::format("{0} must be an item object, found {1}", where, v.type_name()));
    auto id = v.find("Id");
    // The missing-member test must stay on the left, since the end iterator cannot be
    // dereferenced.
    if (id == v.end() || !id->is_string()) Fail(fmt::format("{0} must have a string \"Id\"", where));
    int progress = 0;
    // The path is extended for the error text, so a bad value names its slot or cell as well as
    // the member.
    if (auto mp = v.find("MergeProgress"); mp != v.end()) progress = ReadInt(*mp, where + ".MergeProgress");
    return EquipmentSaveData(id->get<std::string>(), progress);
}

// Replaces the map whole: a slot the stored map lacks was empty when saved.
void ReadEquipments(const FloatJson& v, SaveGameModel::EquipmentMap& map) {
    if (!v.is_object()) Fail(fmt::format("\"PlayerEquipments\" must be an object, found {0}", v.type_name()));
    // Filled separately so that an entry that throws leaves the caller's map as it was.
    SaveGameModel::EquipmentMap read;
    for (const auto& [name, item] : v.items()) {
        // A name that does not parse fails the record, and so does None, which is a valid enum
        // value but not a slot that can hold an item.
        std::optional<EquipmentSlot> slot = ParseEquipmentSlot(name);
        if (!slot || *slot == EquipmentSlot::None)
            Fail(fmt::format("\"PlayerEquipments\" has an unknown slot \"{0}\"", name));
        read.Set(*slot, ReadItem(item, fmt::format("\"PlayerEquipments\".{0}", name)));
    }
    map = std::move(read);
}

// A shorter array is padded with empty cells; cells beyond the capacity are dropped and named.
void ReadInventory(const FloatJson& v, SaveGameModel::InventoryCells& cells) {
    if (!v.is_array()) Fail(fmt::format("\"InventoryEquipments\" must be an array, found {0}", v.type_name()));
    SaveGameModel::InventoryCells read;
    std::vector<std::string> dropped;
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::optional<EquipmentSaveData> cell;
        // A null keeps its place as an empty cell, so items stay at their saved positions. Cells
        // past the capacity are parsed too, both to name them in the log and because a malformed
        // one still fails the record.
        if (!v[i].is_null()) cell = ReadItem(v[i], fmt::format("\"InventoryEquipments\"[{0}]", i));
        if (i < read.size())
            read[i] = std::move(cell);
        else
            dropped.push_back(cell ? fmt::format("{0} ({1}, {2})", i, cell->Id, cell->MergeProgress)
                                   : fmt::format("{0} (empty)", i));
    }
    if (!dropped.empty())
        eng::LogError("Save record: \"InventoryEquipments\" holds {0} cells, more than {1}; dropped cells {2}",
                      v.size(), SaveGameModel::InventoryCapacity, fmt::join(dropped, ", "));
    cells = std::move(read);
}

}  // namespace

void to_json(FloatJson& j, const SaveGameModel& m) {
    j = FloatJson::object();
    j["IsFirstRun"] = m.IsFirstRun;
    j["LocationIndex"] = m.LocationIndex;
    j["StageIndex"] = m.StageIndex;
    j["HealthUpgradeLevel"] = m.HealthUpgradeLevel;
    j["DamageUpgradeLevel"] = m.DamageUpgradeLevel;
    j["TutorialStepIndex"] = m.TutorialStepIndex;
    FloatJson equipments = FloatJson::object();
    // Slots are written by name, and the names from ToString have to be ones ParseEquipmentSlot
    // reads back.
    for (const auto& [slot, item] : m.PlayerEquipments) equipments[ToString(slot)] = WriteItem(item);
    j["PlayerEquipments"] = std::move(equipments);
    FloatJson inventory = FloatJson::array();
    // An empty cell is written as null instead of being left out, which would shift the items
    // after it.
    for (const auto& cell : m.InventoryEquipments) inventory.push_back(cell ? WriteItem(*cell) : FloatJson());
    j["InventoryEquipments"] = std::move(inventory);
    // Coins, health and damage are each written twice, under the field's name and the property's,
    // with the same value. The reader accepts either name.
    j["_coins"] = m._coins;
    j["_playerHealth"] = WriteFloat(m._playerHealth);
    j["_playerDamage"] = WriteFloat(m._playerDamage);
    j["Coins"] = m.Coins();
    j["PlayerHealth"] = WriteFloat(m.PlayerHealth());
    j["PlayerDamage"] = WriteFloat(m.PlayerDamage());
}

void from_json(const FloatJson& j, SaveGameModel& m) {
    if (!j.is_object()) Fail(fmt::format("the record must be a JSON object, found {0}", j.type_name()));
    // Members are applied in the order the object yields them, so if "_coins" and "Coins" differ,
    // the later one wins. The underscored names set the field silently, while the others go
    // through the setters and raise an event on a change. A throw midway leaves the members
    // already read in place.
    for (const auto& [name, v] : j.items()) {
        if (name == "IsFirstRun")
            m.IsFirstRun = ReadBool(v, name);
        else if (name == "LocationIndex")
            m.LocationIndex = ReadInt(v, name);
        else if (name == "StageIndex")
            m.StageIndex = ReadInt(v, name);
        else if (name == "HealthUpgradeLevel")
            m.HealthUpgradeLevel = ReadInt(v, name);
        else if (name == "DamageUpgradeLevel")
            m.DamageUpgradeLevel = ReadInt(v, name);
        else if (name == "TutorialStepIndex")
            m.TutorialStepIndex = ReadInt(v, name);
        else if (name == "PlayerEquipments")
            ReadEquipments(v, m.PlayerEquipments);
        else if (name == "InventoryEquipments")
            ReadInventory(v, m.InventoryEquipments);
        else if (name == "_coins")
            m._coins = ReadInt(v, name);
        else if (name == "_playerHealth")
            m._playerHealth = ReadFloat(v, name);
        else if (name == "_playerDamage")
            m._playerDamage = ReadFloat(v, name);
        else if (name == "Coins")
            m.Coins(ReadInt(v, name));
        else if (name == "PlayerHealth")
            m.PlayerHealth(ReadFloat(v, name));
        else if (name == "PlayerDamage")
            m.PlayerDamage(ReadFloat(v, name));
    }
}
