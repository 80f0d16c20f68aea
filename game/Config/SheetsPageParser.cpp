/*
 * Turns the text cells of the two configuration pages into typed tables, or into one error that
 * names a row and column. Each row gets a RowReader, whose first failure sticks: later reads
 * return nothing and leave the error alone, so a row function can read several columns and check
 * Ok once before it uses the values. One bad row rejects its whole page, and no partial table is
 * returned. The equipment table has to exist before the drop page is parsed, since drops are
 * looked up in it.
 */
#include "Config/SheetsPageParser.h"

#include "Config/LogSafeText.h"
#include "Config/SlotListText.h"
#include "GameCore/Stats/EquipmentId.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

// Reads the cells of one row; the first failure names its column and stops the row.
class RowReader {
public:
    RowReader(const std::vector<std::string>& cells, int rowIndex, SheetCellError& error)
        : _cells(cells), _rowIndex(rowIndex), _error(error) {}

    bool Ok() const { return _ok; }

    // Column letters map to indexes from 'A', so 'C' is cell 2 and fails in a row of two cells. An
    // empty cell inside the row is not a failure here; it returns an empty string.
    const std::string* Text(char column) {
        if (!_ok) return nullptr;
        std::size_t index = static_cast<std::size_t>(column - 'A');
        if (index >= _cells.size()) {
            Fail(column, "the row ends before this column");
            return nullptr;
        }
        return &_cells[index];
    }

    // Whether the row reaches the column and the cell there is not empty.
    bool Filled(char column) const {
        std::size_t index = static_cast<std::size_t>(column - 'A');
        return index < _cells.size() && !_cells[index].empty();
    }

    std::optional<int> Int(char column) {
        const std::string* text = Text(column);
        if (!text) return std::nullopt;
        int value = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
        // The number must fill the whole cell: "12" and "-3" pass, while "", "12x", " 12", "+12"
        // and values too large for int are refused.
        if (text->empty() || ec != std::errc() || end != text->data() + text->size())
            return Fail(column, fmt::format("\"{0}\" is not a whole number", LogSafeText(*text)));
        return value;
    }

    std::optional<float> Float(char column) {
        const std::string* text = Text(column);
        if (!text) return std::nullopt;
        float value = 0.0f;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
        // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
        if (text->empty() || ec != std::errc() || end != text->data() + text->size() || !std::isfinite(value))
            return Fail(column, fmt::format("\"{0}\" is not a number", LogSafeText(*text)));
        return value;
    }

    template <typename E>
    std::optional<E> Enum(char column, std::optional<E> (*parse)(std::string_view), const char* enumName) {
        const std::string* text = Text(column);
        if (!text) return std::nullopt;
        auto value = parse(*text);
        if (!value) return Fail(column, fmt::format("\"{0}\" names no {1}", LogSafeText(*text), enumName));
        return value;
    }

    // Keeps only the first reason. It returns nullopt so that a reader of any optional type can
    // fail and return in one statement.
    std::nullopt_t Fail(char column, std::string reason) {
        if (_ok) _error = {_rowIndex, column, std::move(reason)};
        _ok = false;
        return std::nullopt;
    }

private:
    // Cells and error are held by reference, so both must outlive the reader.
    const std::vector<std::string>& _cells;
    int _rowIndex;
    SheetCellError& _error;
    bool _ok = true;
};

// The item kind of column `column`; None names no item.
std::optional<EquipmentType> ItemKind(RowReader& r, char column) {
    auto type = r.Enum(column, &ParseEquipmentType, "EquipmentType");
    if (type && *type == EquipmentType::None) return r.Fail(column, "\"None\" is not an item kind");
    return type;
}

// Fills `slots` in place. When it returns false the reader has already failed, so the caller has
// nothing more to report.
bool ReadSlots(RowReader& r, std::vector<EquipmentSlot>& slots) {
    const std::string* text = r.Text('B');
    if (!text) return false;
    std::string_view bad;
    if (ParseSlotList(*text, slots, bad)) return true;
    if (bad.empty())
        r.Fail('B', fmt::format("an empty slot name in \"{0}\"", LogSafeText(*text)));
    else if (bad == "None")
        r.Fail('B', "\"None\" is not a slot");
    else
        r.Fail('B', fmt::format("\"{0}\" names no EquipmentSlot", LogSafeText(bad)));
    return false;
}

// Cells are read in column order, so the error names the leftmost bad one.
std::optional<EquipmentConfigData> ReadEquipmentRow(RowReader& r) {
    EquipmentConfigData row;
    auto type = ItemKind(r, 'A');
    // Slots are written through the row's own list, which the default initializer creates anew for
    // each row.
    if (!r.Ok() || !ReadSlots(r, *row.EquipmentSlots)) return std::nullopt;
    auto level = r.Int('C');
    // `level` may be dereferenced only while the reader is Ok; after a failure it is empty. Level
    // 0 is refused, 1 is accepted.
    if (r.Ok() && *level < 1) r.Fail('C', "the level must be 1 or more");
    const std::string* name = r.Text('D');
    // No lower bound is checked: 0 or less is valid and marks an item that cannot merge.
    auto points = r.Int('E');
    // Two optional stat pairs; the value replaces, so a second pair naming the same stat wins.
    for (auto [typeColumn, valueColumn] : {std::pair{'F', 'G'}, std::pair{'H', 'I'}}) {
        // An empty type cell skips the pair without reading its value, so "5" in G with F empty is
        // ignored. With F filled, an empty G is an error.
        if (!r.Ok() || !r.Filled(typeColumn)) continue;
        auto stat = r.Enum(typeColumn, &ParseStatsType, "StatsType");
        auto value = r.Float(valueColumn);
        if (r.Ok()) row.Stats->ChangeStat(*stat, *value, false);
    }
    // Required even when the stat pairs are empty, so a row needs at least ten cells.
    auto power = r.Int('J');
    // This one check covers all the values dereferenced below.
    if (!r.Ok()) return std::nullopt;
    row.EquipmentType = *type;
    row.Level = *level;
    row.DisplayedName = *name;
    row.PointsForMerge = *points;
    row.PowerScore = *power;
    return row;
}

}  // namespace

std::optional<EquipmentTable> ParseEquipmentPage(const SheetRows& rows, SheetCellError& error) {
    EquipmentTable table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Index 0 is the first row of data, sheet row 2. A blank row between others is not
        // skipped; it fails at column A.
        RowReader r(rows[i], static_cast<int>(i), error);
        auto row = ReadEquipmentRow(r);
        if (!row) return std::nullopt;
        std::string id = row->Id();
        // Rows of the same kind and level share an id, so the second one fails the page.
        if (table.find(id) != table.end()) {
            r.Fail('A', fmt::format("a second row for {0}", id));
            return std::nullopt;
        }
        table.emplace(std::move(id), std::move(*row));
    }
    return table;
}

std::optional<std::vector<LevelDropData>> ParseLevelDropPage(const SheetRows& rows, const EquipmentTable& equipment,
                                                             SheetCellError& error) {
    std::vector<LevelDropData> table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowReader r(rows[i], static_cast<int>(i), error);
        auto levelIndex = r.Int('A');
        auto stageIndex = r.Int('B');
        auto pool = r.Enum('C', &ParsePoolType, "PoolType");
        auto type = ItemKind(r, 'D');
        auto level = r.Int('E');
        // Must come before the id is built, because `type` and `level` are empty after a failure.
        if (!r.Ok()) return std::nullopt;
        // A drop of an item without a row would make a broken item.
        std::string id = MakeEquipmentId(*type, *level);
        // Kind and level must both match: a level 3 drop needs an equipment row of that kind at
        // level 3. The error points at D even if the level in E is what differs.
        if (equipment.find(id) == equipment.end()) {
            r.Fail('D', fmt::format("no Equipment row for {0}", id));
            return std::nullopt;
        }
        // Rows keep their sheet order, and repeated drops are kept as separate entries.
        table.push_back({*levelIndex, *stageIndex, *pool, *type, *level});
    }
    return table;
}
