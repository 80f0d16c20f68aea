/*
 * Keeps the save record as one JSON text in the preferences store, and reads and writes plain text
 * files. Loading falls back to a default record: silently when nothing is stored, or with an error
 * line when the stored value cannot be read. In that second case the value is first copied to a
 * key of its own, because the next save overwrites the main one. The file functions share none of
 * this and report failure through the log, RequestText also by returning none.
 */
#include "System/SaveManager.h"

#include "engine/core/JsonReader.h"
#include "engine/platform/PrefsStore.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

void StoreRecord(const SaveGameModel& dataModel) {
    eng::FloatJson json = dataModel;
    eng::PrefsStore& prefs = eng::Prefs();
    // With the replace handler, invalid UTF-8 in a string becomes a replacement character; the
    // default handler would throw and the record would not be stored.
    prefs.SetString(SaveManager::SAVE_KEY, json.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace));
    prefs.Save();
}

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // PercentDecode relies on this negative value to recognise a malformed escape.
    return -1;
}

// "%20" and the like back to bytes; a malformed escape stays as written.
std::string PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must exist, so "a%2" stays as it is. "%41" gives 4 * 16 + 1 = 65, the letter
        // A. Decoded bytes are not scanned again: "%2541" becomes "%41".
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The local file a path or address names: a plain path as it is, "file:///x" as "/x"; none for
// any other address, since the engine has no network.
std::optional<std::string> LocalFileOf(const std::string& path) {
    constexpr std::string_view kFileScheme = "file://";
    if (path.rfind(kFileScheme, 0) == 0) {
        std::string_view rest = std::string_view(path).substr(kFileScheme.size());
        if (rest.rfind("localhost/", 0) == 0) rest.remove_prefix(std::string_view("localhost").size());
        if (rest.empty() || rest.front() != '/') return std::nullopt;
        return PercentDecode(rest);
    }
    // Plain paths are not decoded, so a percent sign in a file name survives.
    if (path.find("://") != std::string::npos) return std::nullopt;
    return path;
}

}  // namespace

void SaveManager::SaveGameData(const SaveGameModel& dataModel) { StoreRecord(dataModel); }

// Writes the same key as SaveGameData, so it replaces the player's record.
void SaveManager::DebugSaveGameData(const SaveGameModel& dataModel) { StoreRecord(dataModel); }

SaveGameModel SaveManager::LoadSaveGameData() {
    eng::PrefsStore& prefs = eng::Prefs();
    if (!prefs.HasKey(SAVE_KEY)) return SaveGameModel();
    if (!prefs.HasString(SAVE_KEY)) {
        eng::LogError("The save record under {0} is not text; starting from a default record", SAVE_KEY);
        KeepUnreadableRecord();
        return SaveGameModel();
    }
    const std::string text = prefs.GetString(SAVE_KEY);
    if (IsBlank(text)) return SaveGameModel();
    try {
        eng::FloatJson json = eng::ReadJson<eng::FloatJson>(text);
        // A stored JSON null counts as no record and is not kept aside.
        if (json.is_null()) return SaveGameModel();
        // Filled inside the try, so an exception halfway drops the partly filled model.
        SaveGameModel model;
        from_json(json, model);
        return model;
    } catch (const std::exception& e) {
        eng::Log::Error(e.what());
        KeepUnreadableRecord();
        return SaveGameModel();
    }
}

std::string SaveManager::UnreadableSaveKey(int n) {
    // The first copy has the bare key, the second ends in "_2", the third in "_3".
    return n == 1 ? std::string(UNREADABLE_SAVE_KEY) : std::string(UNREADABLE_SAVE_KEY) + "_" + std::to_string(n);
}

void SaveManager::KeepUnreadableRecord() {
    // The next save replaces the unreadable record; a copy under a key of its own keeps it, beside
    // any copy kept before.
    eng::PrefsStore& prefs = eng::Prefs();
    // Stops at the first free number: with copies 1 and 2 present, the new one becomes 3.
    int n = 1;
    while (prefs.HasKey(UnreadableSaveKey(n))) ++n;
    prefs.CopyKey(SAVE_KEY, UnreadableSaveKey(n));
}

void SaveManager::ClearGameSave() {
    eng::PrefsStore& prefs = eng::Prefs();
    // Copies of unreadable records stay in the store.
    if (prefs.HasKey(SAVE_KEY)) prefs.DeleteKey(SAVE_KEY);
}

std::optional<std::string> SaveManager::RequestText(const std::string& path) {
    if (std::optional<std::string> file = LocalFileOf(path)) {
        std::error_code ec;
        std::ifstream in(*file, std::ios::binary);
        // On some platforms a directory opens as a stream, so the kind of file is tested too; the
        // error code keeps that test from throwing.
        if (in && std::filesystem::is_regular_file(*file, ec)) {
            std::stringstream text;
            text << in.rdbuf();
            // An empty file sets the fail bit on text, not on in, and so returns an empty string
            // instead of none.
            if (!in.bad()) return text.str();
        }
    }
    eng::LogError("Result: {0}\n", "ConnectionError");
    eng::Log::Error("File not  loaded: " + path);
    return std::nullopt;
}

void SaveManager::WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    // Flushing here brings a failed buffered write to light before the test below; the destructor
    // would swallow it.
    if (out) out.flush();
    if (!out) eng::LogError("Could not write file {0}", path);
}
