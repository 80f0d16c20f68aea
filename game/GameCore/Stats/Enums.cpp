/*
 * Converts the game's enumerations to and from their exact text names, using one constant table
 * per enumeration. Each ToString and Parse pair reads the same table, so a name written by one is
 * read back by the other. Lookups scan the rows and compare values or names, so row order is free
 * and need not follow the enumerators' numbers.
 */
#include "GameCore/Stats/EnumNames.h"
#include "GameCore/Stats/EquipmentSlot.h"
#include "GameCore/Stats/EquipmentType.h"
#include "GameCore/Stats/PoolType.h"
#include "GameCore/Stats/StatsType.h"

namespace {
// The size must equal the number of rows: extra rows do not compile, while missing ones would be
// filled with null names that Parse would then compare against. These names also form item ids, so
// renaming a row changes which config row an item finds.
constexpr EnumNameTable<EquipmentType, 8> kEquipmentTypes{{{EquipmentType::None, "None"},
                                                           {EquipmentType::EmptyHand, "EmptyHand"},
                                                           {EquipmentType::EmptyBody, "EmptyBody"},
                                                           {EquipmentType::Mace, "Mace"},
                                                           {EquipmentType::Sword, "Sword"},
                                                           {EquipmentType::Axe, "Axe"},
                                                           {EquipmentType::BodyArmor, "BodyArmor"},
                                                           {EquipmentType::Torch, "Torch"}}};
// None is a listed member, so parsing "None" yields EquipmentSlot::None, unlike the empty optional
// an unknown name gives.
constexpr EnumNameTable<EquipmentSlot, 4> kEquipmentSlots{{{EquipmentSlot::None, "None"},
                                                           {EquipmentSlot::ArmR, "ArmR"},
                                                           {EquipmentSlot::ArmL, "ArmL"},
                                                           {EquipmentSlot::Body, "Body"}}};
constexpr EnumNameTable<StatsType, 5> kStatsTypes{{{StatsType::Health, "Health"},
                                                   {StatsType::MeleeDamage, "MeleeDamage"},
                                                   {StatsType::RangeDamage, "RangeDamage"},
                                                   {StatsType::Armor, "Armor"},
                                                   {StatsType::AttackSpeed, "AttackSpeed"}}};
// With no None row here, ParsePoolType("None") gives an empty optional.
constexpr EnumNameTable<PoolType, 2> kPoolTypes{{{PoolType::Ordinary, "Ordinary"}, {PoolType::Rare, "Rare"}}};
}  // namespace

const char* ToString(EquipmentType value) { return kEquipmentTypes.Name(value); }
// The match is case-sensitive: "Sword" gives EquipmentType::Sword, "sword" gives no value.
std::optional<EquipmentType> ParseEquipmentType(std::string_view name) { return kEquipmentTypes.Parse(name); }
const char* ToString(EquipmentSlot value) { return kEquipmentSlots.Name(value); }
std::optional<EquipmentSlot> ParseEquipmentSlot(std::string_view name) { return kEquipmentSlots.Parse(name); }
const char* ToString(StatsType value) { return kStatsTypes.Name(value); }
std::optional<StatsType> ParseStatsType(std::string_view name) { return kStatsTypes.Parse(name); }
const char* ToString(PoolType value) { return kPoolTypes.Name(value); }
std::optional<PoolType> ParsePoolType(std::string_view name) { return kPoolTypes.Parse(name); }
