#pragma once

#include <string>
#include <vector>

// The pages of the configuration spreadsheet that the import reads.
enum class ConfigPages : int { Equipment = 0, LevelDrop = 1 };

const char* ToString(ConfigPages value);

// The cells of one page as the service sends them: rows of text, a row possibly shorter than
// its range is wide (cells missing at its end).
using SheetRows = std::vector<std::vector<std::string>>;

// The sheet row of a page's first row of data: row 1 holds the headings and is not read.
inline constexpr int FIRST_SHEET_ROW = 2;
