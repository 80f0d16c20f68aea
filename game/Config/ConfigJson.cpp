// Reading the configuration asset from its JSON form.
//
// The two tables keep the spreadsheet's columns: an equipment row is
//   {"EquipmentType": "Sword", "EquipmentSlots": "ArmR/ArmL", "Level": 1, "DisplayedName": "...",
//    "PointsForMerge": 2, "Stat1Type": "MeleeDamage", "Stat1Value": 5, "Stat2Type": "", "Stat2Value": 0,
//    "PowerScore": 5}
// and a drop row is
//   {"LevelIndex": 1, "StageIndex": 1, "PoolType": "Ordinary", "EquipmentType": "Sword", "EquipmentLevel": 1}.
// Every other member is plain: numbers, sprite paths, maps keyed by enum names (or levels) whose values
// are sprite or template paths.
#include "Config/Config.h"

#include "Config/SlotListText.h"
#include "GameCore/Stats/EquipmentId.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Json = nlohmann::ordered_json;

// Reads the fields of one object; the first failure is kept as the reason to skip it.
class FieldReader {
public:
    // Keeps a reference, not a copy, so the JSON object must outlive the reader.
    explicit FieldReader(const Json& object) : _object(object) {}

    const std::string& Error() const { return _error; }
    bool Ok() const { return _error.empty(); }
    bool Has(const char* key) const { return _object.contains(key); }

    // Reads through long long so that a value such as 3000000000 is refused as out of range
    // instead of being cut down to int. A number written as 5.0 is refused too, because the JSON
    // library stores it as floating point.
    std::optional<int> Int(const char* key) {
        const Json* v = Field(key);
        if (!v) return std::nullopt;
        if (!v->is_number_integer()) return Fail(fmt::format("\"{0}\" is not an integer", key));
        auto value = v->get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return Fail(fmt::format("\"{0}\" is out of range", key));
        return static_cast<int>(value);
    }

    // Accepts whole numbers as well: is_number is true for both 5 and 5.5.
    std::optional<float> Float(const char* key) {
        const Json* v = Field(key);
        if (!v) return std::nullopt;
        if (!v->is_number()) return Fail(fmt::format("\"{0}\" is not a number", key));
        return v->get<float>();
    }

    std::optional<std::string> String(const char* key) {
        const Json* v = Field(key);
        if (!v) return std::nullopt;
        if (!v->is_string()) return Fail(fmt::format("\"{0}\" is not a string", key));
        return v->get<std::string>();
    }

    // Reads the text first, then lets parse turn it into the enum. When String fails it has
    // already recorded its reason, so the empty result is passed on without a second one.
    template <typename E>
    std::optional<E> Enum(const char* key, std::optional<E> (*parse)(std::string_view), const char* enumName) {
        auto text = String(key);
        if (!text) return std::nullopt;
        auto value = parse(*text);
        if (!value) return Fail(fmt::format("\"{0}\" names no {1}: \"{2}\"", key, enumName, *text));
        return value;
    }

    // Returns nullopt so that a reader can record a reason and return in one statement, whatever
    // its optional type. A later reason does not overwrite the first.
    std::nullopt_t Fail(std::string reason) {
        if (_error.empty()) _error = std::move(reason);
        return std::nullopt;
    }

private:
    // Once an error is recorded this finds nothing, so the reads that follow do no work and come
    // back empty. Callers can therefore read a run of fields and test Ok() once; only when it is
    // true may the optionals from those reads be dereferenced.
    const Json* Field(const char* key) {
        if (!Ok()) return nullptr;
        auto it = _object.find(key);
        if (it == _object.end()) {
            Fail(fmt::format("missing \"{0}\"", key));
            return nullptr;
        }
        return &*it;
    }

    const Json& _object;
    std::string _error;
};

void Skipped(const std::string& where, const std::string& reason) {
    eng::LogError("Config: {0} skipped: {1}.", where, reason);
}

// Gives either a complete row or none with the reason in error. Logging is left to the caller,
// which knows the row's position in the list.
std::optional<EquipmentConfigData> ReadEquipmentRow(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "not an object";
        return std::nullopt;
    }
    FieldReader r(json);
    auto type = r.Enum("EquipmentType", &ParseEquipmentType, "EquipmentType");
    auto slotsText = r.String("EquipmentSlots");
    auto level = r.Int("Level");
    auto name = r.String("DisplayedName");
    auto points = r.Int("PointsForMerge");
    auto power = r.Int("PowerScore");
    // Ok() is tested first here and in the checks below because type, level and slotsText are
    // empty after a failed read, and dereferencing them would be undefined.
    if (r.Ok() && *type == EquipmentType::None) r.Fail("\"EquipmentType\" None is not an item kind");
    if (r.Ok() && *level < 1) r.Fail("\"Level\" must be 1 or more");

    EquipmentConfigData row;
    std::string_view badPiece;
    if (r.Ok() && !ParseSlotList(*slotsText, *row.EquipmentSlots, badPiece))
        r.Fail(fmt::format("\"EquipmentSlots\" names no slot: \"{0}\"", badPiece));
    // Two optional stat pairs; a later pair naming the same stat replaces the earlier value.
    for (int pair = 1; pair <= 2 && r.Ok(); ++pair) {
        std::string typeKey = fmt::format("Stat{0}Type", pair);
        std::string valueKey = fmt::format("Stat{0}Value", pair);
        // A pair whose type key is absent is simply not there, which is no error.
        if (!r.Has(typeKey.c_str())) continue;
        auto statName = r.String(typeKey.c_str());
        // An empty name also means no pair, and its value is then not looked at: the documented
        // row with "Stat2Type": "" yields one stat. A type that is not a string lands here too,
        // but it has recorded an error, so the loop condition ends the loop.
        if (!statName || statName->empty()) continue;
        auto stat = r.Enum(typeKey.c_str(), &ParseStatsType, "StatsType");
        // Once a stat is named its value is required; a missing Stat1Value rejects the whole row,
        // not just the pair.
        auto value = r.Float(valueKey.c_str());
        if (r.Ok()) row.Stats->ChangeStat(*stat, *value, false);
    }
    if (!r.Ok()) {
        error = r.Error();
        return std::nullopt;
    }
    // Past the check above the five optionals read at the top hold values, so they can be taken
    // without further tests.
    row.EquipmentType = *type;
    row.Level = *level;
    row.DisplayedName = *name;
    row.PointsForMerge = *points;
    row.PowerScore = *power;
    return row;
}

// A missing list gives an empty table and the load goes on. Slots and drops that refer to items
// are then skipped as well, because they are checked against this table.
EquipmentTable ReadEquipmentTable(const Json& root) {
    EquipmentTable table;
    auto it = root.find("EquipmentData");
    if (it == root.end() || !it->is_array()) {
        eng::Log::Error("Config: EquipmentData is missing or not a list.");
        return table;
    }
    int index = 0;
    for (auto& json : *it) {
        // Counted before any check, so the logged number is the row's place in the list starting
        // at 1, with skipped rows included.
        ++index;
        std::string where = fmt::format("EquipmentData row {0}", index);
        std::string error;
        auto row = ReadEquipmentRow(json, error);
        if (!row) {
            Skipped(where, error);
            continue;
        }
        std::string id = row->Id();
        // The first row with an id wins; a later one is logged and dropped. The id is derived by
        // Id(), so it can only be compared once the row has been read.
        if (table.find(id) != table.end()) {
            Skipped(where, fmt::format("duplicate id {0}", id));
            continue;
        }
        table.emplace(std::move(id), std::move(*row));
    }
    return table;
}

std::vector<LevelDropData> ReadDropTable(const Json& root, const EquipmentTable& equipment) {
    std::vector<LevelDropData> rows;
    auto it = root.find("LevelDropData");
    if (it == root.end() || !it->is_array()) {
        eng::Log::Error("Config: LevelDropData is missing or not a list.");
        return rows;
    }
    int index = 0;
    for (auto& json : *it) {
        ++index;
        std::string where = fmt::format("LevelDropData row {0}", index);
        // Gives the true reason for a bad element. Without this test a number or a list would be
        // reported as missing "LevelIndex", since a lookup by key in a non-object finds nothing.
        if (!json.is_object()) {
            Skipped(where, "not an object");
            continue;
        }
        FieldReader r(json);
        auto levelIndex = r.Int("LevelIndex");
        auto stageIndex = r.Int("StageIndex");
        auto pool = r.Enum("PoolType", &ParsePoolType, "PoolType");
        auto type = r.Enum("EquipmentType", &ParseEquipmentType, "EquipmentType");
        auto level = r.Int("EquipmentLevel");
        if (r.Ok() && *type == EquipmentType::None) r.Fail("\"EquipmentType\" None is not an item kind");
        // A drop of an item without a row would make a broken item.
        if (r.Ok() && equipment.find(MakeEquipmentId(*type, *level)) == equipment.end())
            r.Fail(fmt::format("no EquipmentData row for {0}", MakeEquipmentId(*type, *level)));
        if (!r.Ok()) {
            Skipped(where, r.Error());
            continue;
        }
        // Rows keep the order of the file and repeated ones are kept, unlike in the equipment
        // table, where an id may appear once.
        rows.push_back({*levelIndex, *stageIndex, *pool, *type, *level});
    }
    return rows;
}

// A sprite by path; a missing one is logged and read as none.
const eng::Sprite* FindSprite(const std::string& path, const std::string& where) {
    const eng::Sprite* sprite = eng::Resources::LoadSprite(path);
    if (!sprite) eng::LogError("Config: {0}: sprite \"{1}\" not found.", where, path);
    return sprite;
}

// The result has two kinds of nothing. An empty optional means the value is malformed and ReadMap
// leaves the entry out; an optional holding a null pointer means the path was well formed but no
// sprite was found, and the entry stays in the map with no sprite.
std::optional<const eng::Sprite*> SpriteValue(const Json& value, const std::string& where) {
    if (!value.is_string()) {
        Skipped(where, "the sprite path is not a string");
        return std::nullopt;
    }
    return FindSprite(value.get<std::string>(), where);
}

// Templates are content of their own; one not registered yet is kept as none with a warning.
std::optional<eng::Template*> TemplateValue(const Json& value, const std::string& where) {
    if (!value.is_string()) {
        Skipped(where, "the template path is not a string");
        return std::nullopt;
    }
    std::string path = value.get<std::string>();
    eng::Template* t = eng::Resources::LoadTemplate(path);
    if (!t) eng::LogWarning("Config: {0}: template \"{1}\" is not registered.", where, path);
    // A null t still makes a filled optional, so the entry keeps its key in the map.
    return t;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "-1" and "12" pass, while "12a" stops before the end and
    // is refused. So are "+1", which from_chars does not take, and a value too large for int,
    // which sets ec.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Builds a map from one JSON object member: key turns each name into K, value turns its JSON into
// V. Callers spell out K and V because they cannot be deduced through std::function from the
// function pointers and lambdas passed in. A bad entry costs only itself; a missing member gives
// an empty map.
template <typename K, typename V>
ConfigMap<K, V> ReadMap(const Json& root, const char* member, std::function<std::optional<K>(std::string_view)> key,
                        const char* keyName, std::function<std::optional<V>(const Json&, const std::string&)> value) {
    ConfigMap<K, V> map;
    auto it = root.find(member);
    if (it == root.end() || !it->is_object()) {
        eng::LogError("Config: {0} is missing or not an object.", member);
        return map;
    }
    // The ordered JSON type yields entries in file order, which becomes the order of the map.
    for (auto& [name, json] : it->items()) {
        std::string where = fmt::format("{0} entry \"{1}\"", member, name);
        auto k = key(name);
        if (!k) {
            Skipped(where, fmt::format("no {0} of that name", keyName));
            continue;
        }
        // An empty v needs no message here, because the value functions log their own reason
        // before returning none. If two names give the same key, as "1" and "01" do for levels,
        // emplace keeps the first.
        if (auto v = value(json, where)) map.emplace(std::move(*k), std::move(*v));
    }
    return map;
}

// A missing or non-numeric member is logged and read as 0, so the rest of the configuration still
// loads.
float ReadFloat(const Json& root, const char* member) {
    auto it = root.find(member);
    if (it == root.end() || !it->is_number()) {
        eng::LogError("Config: {0} is missing or not a number.", member);
        return 0.0f;
    }
    return it->get<float>();
}

// Null stands both for a bad member and for a sprite that was not found; the logged line tells
// them apart.
const eng::Sprite* ReadSprite(const Json& root, const char* member) {
    auto it = root.find(member);
    if (it == root.end() || !it->is_string()) {
        eng::LogError("Config: {0} is missing or not a sprite path.", member);
        return nullptr;
    }
    return FindSprite(it->get<std::string>(), member);
}

// Slots whose item has no row are left out: the hero's stat sum reads that row.
std::optional<std::string> EmptySlotItem(const Json& value, const std::string& where, const EquipmentTable& table) {
    if (!value.is_string()) {
        Skipped(where, "the item id is not a string");
        return std::nullopt;
    }
    std::string id = value.get<std::string>();
    // The table must already be filled when this runs, or every slot would be skipped.
    if (table.find(id) == table.end()) {
        Skipped(where, fmt::format("no EquipmentData row for {0}", id));
        return std::nullopt;
    }
    return id;
}

// Both icon paths must be present as strings or the entry is left out. A well-formed path without
// a sprite only leaves that icon null.
std::optional<StatsIconsHolder> StatsIconsValue(const Json& value, const std::string& where) {
    if (!value.is_object()) {
        Skipped(where, "not an object");
        return std::nullopt;
    }
    FieldReader r(value);
    auto colored = r.String("ColoredIcon");
    auto simple = r.String("SimpleIcon");
    if (!r.Ok()) {
        Skipped(where, r.Error());
        return std::nullopt;
    }
    return StatsIconsHolder{FindSprite(*colored, where + " ColoredIcon"), FindSprite(*simple, where + " SimpleIcon")};
}

}  // namespace

std::unique_ptr<Config> Config::Load() {
    auto json = eng::Resources::LoadJson("Config");
    if (!json) {
        eng::Log::Error("Config: the asset \"Config\" is missing or unreadable.");
        return nullptr;
    }
    return FromJson(*json);
}

std::unique_ptr<Config> Config::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        eng::Log::Error("Config: the asset is not a JSON object.");
        return nullptr;
    }
    auto config = std::make_unique<Config>();
    // The equipment table has to be read first: the empty-slot items and the drop rows below are
    // accepted only if their item is in it.
    config->_equipmentData = ReadEquipmentTable(json);
    const EquipmentTable& table = config->_equipmentData;

    // Item ids are free text, so any name is taken as a key; a template for an id without an
    // equipment row is kept.
    auto anyId = [](std::string_view s) { return std::optional<std::string>(std::string(s)); };
    config->_equipmentsPrefabs =
        ReadMap<std::string, eng::Template*>(json, "EquipmentsPrefabs", anyId, "item id", &TemplateValue);
    // The lambda brings in the table, since ReadMap passes a value function just the JSON and the
    // entry's name for the log.
    config->_emptyEquipmentSlotsId = ReadMap<EquipmentSlot, std::string>(
        json, "EmptyEquipmentSlotsId", &ParseEquipmentSlot, "EquipmentSlot",
        [&table](const Json& v, const std::string& where) { return EmptySlotItem(v, where, table); });
    config->_enemiesPrefabs =
        ReadMap<EnemyType, eng::Template*>(json, "EnemiesPrefabs", &ParseEnemyType, "EnemyType", &TemplateValue);
    config->_levelDropData = ReadDropTable(json, table);

    config->_playerMeleeAttackDistance = ReadFloat(json, "PlayerMeleeAttackDistance");
    config->_playerRangeAttackDistance = ReadFloat(json, "PlayerRangeAttackDistance");
    config->_playerSeeEnemyDistance = ReadFloat(json, "PlayerSeeEnemyDistance");
    config->_playerDodgeCoolDown = ReadFloat(json, "PlayerDodgeCoolDown");

    config->_emptyInventorySprite = ReadSprite(json, "EmptyInventorySprite");
    config->_statsIcons =
        ReadMap<StatsType, StatsIconsHolder>(json, "StatsIcons", &ParseStatsType, "StatsType", &StatsIconsValue);
    config->_playerEquipmentEmptySlotIcons = ReadMap<EquipmentSlot, const eng::Sprite*>(
        json, "PlayerEquipmentEmptySlotIcons", &ParseEquipmentSlot, "EquipmentSlot", &SpriteValue);
    // Levels are JSON member names, hence text; ParseInt also accepts the special keys "-1" and
    // "0".
    config->_equipmentLevelToItemBGSpriteMap =
        ReadMap<int, const eng::Sprite*>(json, "EquipmentLevelToItemBGSpriteMap", &ParseInt, "level", &SpriteValue);
    config->_equipmentLevelToWorldItemBGSpriteMap = ReadMap<int, const eng::Sprite*>(
        json, "EquipmentLevelToWorldItemBGSpriteMap", &ParseInt, "level", &SpriteValue);
    config->_emptyPlayerEquipmentSlotBg = ReadSprite(json, "EmptyPlayerEquipmentSlotBg");

    auto hands = json.find("NearHandSprites");
    // Without the list the hands stay empty and the configuration is still returned.
    if (hands == json.end() || !hands->is_array()) {
        eng::Log::Error("Config: NearHandSprites is missing or not a list.");
    } else {
        int index = 0;
        for (auto& path : *hands) {
            // Numbered from 0, unlike the table rows, so the logged number equals the index in
            // NearHandSprites().
            std::string where = fmt::format("NearHandSprites element {0}", index++);
            // A bad element stays in place as none, so the others keep their index.
            if (!path.is_string()) {
                eng::LogError("Config: {0} is not a sprite path.", where);
                config->_nearHandSprites.push_back(nullptr);
            } else {
                config->_nearHandSprites.push_back(FindSprite(path.get<std::string>(), where));
            }
        }
    }
    return config;
}

namespace {

// A stat value as the shortest number that reads back as the same float ("0.1", not
// 0.10000000149011612); whole values as integers, as authors write them.
Json StatNumber(float value) {
    // 5.0f becomes the integer 5. The bound of 1e15 keeps the cast well inside the range of
    // std::int64_t; larger values go through the text form below.
    if (value == std::trunc(value) && std::fabs(value) < 1e15f) return static_cast<std::int64_t>(value);
    char text[32];
    // Without a precision, to_chars writes the fewest digits that identify the float, so 0.1f
    // gives "0.1". Reading that text back as a double gives the double nearest to 0.1, which the
    // JSON library prints as 0.1 again.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    return shortest;
}

// The indent of -1 keeps the text on one line. The replace handler puts a substitute character in
// place of invalid UTF-8, where the default would throw. Keys pass through here too, which quotes
// and escapes them.
std::string Scalar(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// On one line: {"a": 1, "b": [2, 3]}.
std::string Inline(const Json& value) {
    std::string out;
    if (value.is_object()) {
        out = "{";
        for (auto& [key, item] : value.items()) {
            // At the first item out holds only the opening brace, so its size is 1 and no
            // separator is written; the array branch counts the same way.
            if (out.size() > 1) out += ", ";
            out += Scalar(key) + ": " + Inline(item);
        }
        return out + "}";
    }
    if (value.is_array()) {
        out = "[";
        for (auto& item : value) {
            if (out.size() > 1) out += ", ";
            out += Inline(item);
        }
        return out + "]";
    }
    return Scalar(value);
}

// Objects open over lines; an array of plain values stays on one line, and an array of rows
// takes one line per row.
std::string Layout(const Json& value, int indent) {
    // pad lines up the closing bracket with the line that opened the value, and inner sets its
    // content two spaces deeper.
    std::string pad(static_cast<std::size_t>(indent), ' ');
    std::string inner(static_cast<std::size_t>(indent) + 2, ' ');
    // Empty objects and arrays miss both branches and reach the last line, which writes them as {}
    // or [].
    if (value.is_object() && !value.empty()) {
        std::string out = "{\n";
        bool first = true;
        for (auto& [key, item] : value.items()) {
            if (!first) out += ",\n";
            first = false;
            out += inner + Scalar(key) + ": " + Layout(item, indent + 2);
        }
        return out + "\n" + pad + "}";
    }
    if (value.is_array() && !value.empty()) {
        // One object or array among the elements is enough to give every element its own line: [1,
        // 2] stays inline, while [1, [2, 3]] opens over two lines.
        bool rows = std::any_of(value.begin(), value.end(), [](const Json& v) { return v.is_structured(); });
        if (!rows) return Inline(value);
        std::string out = "[\n";
        bool first = true;
        for (auto& item : value) {
            if (!first) out += ",\n";
            first = false;
            // Rows go through Inline rather than Layout, so whatever is nested inside a row stays
            // on that row's line.
            out += inner + Inline(item);
        }
        return out + "\n" + pad + "]";
    }
    return Inline(value);
}

}  // namespace

void Config::WriteTablesTo(nlohmann::ordered_json& asset) const {
    // Made an array explicitly: a default value would be null, and an empty table would then be
    // written as null, which ReadEquipmentTable rejects as not a list.
    Json equipment = Json::array();
    for (auto& [id, row] : _equipmentData) {
        // The row form holds two stat pairs: the stats that are not 0, in the table's order. A
        // stat set to 0 reads the same as one left out.
        Json pairs[2] = {{{"Type", ""}, {"Value", 0}}, {{"Type", ""}, {"Value", 0}}};
        // Counts the filled pairs. Unused ones keep the type "" and the value 0, which
        // ReadEquipmentRow skips.
        std::size_t named = 0;
        for (auto& [stat, value] : row.Stats->StatsDictionary()) {
            // Zero stats are passed over before the count is tested, so two real stats and a zero
            // one do not raise the error below.
            if (value.Value() == 0.0f) continue;
            if (named == 2) {
                eng::LogError("Config: row {0} has more than two stats; only the first two are written.", id);
                break;
            }
            // For a row with only MeleeDamage 5, pairs[0] becomes MeleeDamage and 5, named becomes
            // 1, and pairs[1] stays blank.
            pairs[named++] = {{"Type", ToString(stat)}, {"Value", StatNumber(value.Value())}};
        }
        // The member names must match those ReadEquipmentRow asks for. Their order here is the
        // column order in the file, because the ordered JSON type keeps insertion order.
        equipment.push_back({{"EquipmentType", ToString(row.EquipmentType)},
                             {"EquipmentSlots", SlotListText(*row.EquipmentSlots)},
                             {"Level", row.Level},
                             {"DisplayedName", row.DisplayedName},
                             {"PointsForMerge", row.PointsForMerge},
                             {"Stat1Type", pairs[0]["Type"]},
                             {"Stat1Value", pairs[0]["Value"]},
                             {"Stat2Type", pairs[1]["Type"]},
                             {"Stat2Value", pairs[1]["Value"]},
                             {"PowerScore", row.PowerScore}});
    }
    Json drops = Json::array();
    for (const ::LevelDropData& row : _levelDropData)
        drops.push_back({{"LevelIndex", row.LevelIndex},
                         {"StageIndex", row.StageIndex},
                         {"PoolType", ToString(row.PoolType)},
                         {"EquipmentType", ToString(row.EquipmentType)},
                         {"EquipmentLevel", row.EquipmentLevel}});
    // Both lists are complete before asset is touched. A member already there keeps its place and
    // gets the new value; a missing one is added at the end. The asset must be an object or null,
    // since indexing any other JSON kind by name throws.
    asset["EquipmentData"] = std::move(equipment);
    asset["LevelDropData"] = std::move(drops);
}

// Layout ends without a line break, so the file's final one is added here.
std::string Config::DumpAsset(const nlohmann::ordered_json& asset) { return Layout(asset, 0) + "\n"; }
