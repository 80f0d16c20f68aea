/*
 * Converts enemy kinds to names and back through one constant table, so both directions share a
 * single spelling.
 */
#include "BattleField/EnemyType.h"

#include "GameCore/Stats/EnumNames.h"

namespace {
// The size 7 matches the rows and the enum's members. A new kind needs its own row here and a
// larger size, or its name is unknown to both conversions.
constexpr EnumNameTable<EnemyType, 7> kEnemyTypes{{{EnemyType::PeasantWithClub, "PeasantWithClub"},
                                                   {EnemyType::CrossbowMan, "CrossbowMan"},
                                                   {EnemyType::Knight, "Knight"},
                                                   {EnemyType::PeasantWithFork, "PeasantWithFork"},
                                                   {EnemyType::PeasantWithStones, "PeasantWithStones"},
                                                   {EnemyType::PeasantWithTorch, "PeasantWithTorch"},
                                                   {EnemyType::SpearMan, "SpearMan"}}};
}  // namespace

const char* ToString(EnemyType value) { return kEnemyTypes.Name(value); }
std::optional<EnemyType> ParseEnemyType(std::string_view name) { return kEnemyTypes.Parse(name); }
