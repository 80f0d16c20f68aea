/*
 * Builds the id from ToString's name, so renaming a table entry changes ids.
 */
#include "GameCore/Stats/EquipmentId.h"

#include <fmt/format.h>

std::string MakeEquipmentId(EquipmentType type, int level) { return fmt::format("{0}_{1}", ToString(type), level); }
