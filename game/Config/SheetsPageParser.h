#pragma once

#include "Config/Config.h"
#include "Config/ConfigPages.h"
#include "Config/LevelDropData.h"

#include <optional>
#include <string>
#include <vector>

// The first bad cell of a page: its row (0 for the page's first row of data) and column letter.
struct SheetCellError {
    int RowIndex = 0;
    char Column = 'A';
    std::string Reason;
};

// Builds the equipment table from the Equipment page's rows (columns A to J): kind, slots
// ("ArmR/ArmL"), level, displayed name, merge points, two optional stat pairs, power score.
// Numbers are read with a '.' decimal point whatever the locale. None at the first bad cell.
std::optional<EquipmentTable> ParseEquipmentPage(const SheetRows& rows, SheetCellError& error);

// Builds the drop table from the LevelDrop page's rows (columns A to E): location, stage, pool,
// kind and level of the item, which must have a row in `equipment`. None at the first bad cell.
std::optional<std::vector<LevelDropData>> ParseLevelDropPage(const SheetRows& rows, const EquipmentTable& equipment,
                                                             SheetCellError& error);
