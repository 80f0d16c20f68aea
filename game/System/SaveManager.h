#pragma once

#include "SaveModels/SaveGameModel.h"
#include "engine/core/FloatJson.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>

// Writes the save record to the preferences store and reads it back; also two general file
// operations that no flow of the game uses. Holds no state.
class SaveManager {
public:
    static constexpr const char* SAVE_KEY = "TORVANE_2_SAVE_KEY";
    // Where a stored record that could not be read is kept, so that no save is lost to a bad read;
    // a later one goes under the first free of "..._2", "..._3" and so on.
    static constexpr const char* UNREADABLE_SAVE_KEY = "TORVANE_2_SAVE_KEY_UNREADABLE";
    // The key of the n-th kept unreadable record, from 1.
    static std::string UnreadableSaveKey(int n);

    // The outcome of LoadDataFromFile. Reads complete before the call returns, so a caller that
    // waits for IsCompleted() finds it done at once.
    template <typename T>
    class LoadResult {
    public:
        bool IsCompleted() const { return _value.has_value(); }
        T& Result() { return *_value; }
        const T& Result() const { return *_value; }

    private:
        friend class SaveManager;
        std::optional<T> _value;
    };

    // Stores the record as JSON text under SAVE_KEY and flushes the store at once.
    void SaveGameData(const SaveGameModel& dataModel);
    // The same as SaveGameData, for the debug key.
    void DebugSaveGameData(const SaveGameModel& dataModel);
    // The stored record, or a default one when there is none, it is null or empty, or it cannot
    // be read or is not text (one error line; the record stays stored until the next save
    // replaces it, and a copy is kept under the first free unreadable key).
    SaveGameModel LoadSaveGameData();
    // Deletes the stored record if there is one; does not flush the store.
    static void ClearGameSave();

    // Reads T from a local file path or a "file://" address; any other address fails to connect.
    // A failure writes error lines and completes with a default T.
    template <typename T>
    LoadResult<T> LoadDataFromFile(const std::string& path);
    // Writes T as indented JSON to the file at path, creating or overwriting it.
    template <typename T>
    void SaveDataToFile(const T& dataModel, const std::string& path);

private:
    // Copies the stored record under the first free unreadable key.
    static void KeepUnreadableRecord();
    // The text at path, or none after writing the two request-failure lines.
    static std::optional<std::string> RequestText(const std::string& path);
    // Writes text to path; a failure writes an error line.
    static void WriteText(const std::string& path, const std::string& text);
};

template <typename T>
SaveManager::LoadResult<T> SaveManager::LoadDataFromFile(const std::string& path) {
    LoadResult<T> result;
    try {
        std::optional<std::string> text = RequestText(path);
        if (text) {
            T value{};
            eng::ReadJson<eng::FloatJson>(*text).get_to(value);
            result._value.emplace(std::move(value));
            return result;
        }
    } catch (const std::exception& e) {
        eng::Log::Error(e.what());
    }
    result._value.emplace();
    return result;
}

template <typename T>
void SaveManager::SaveDataToFile(const T& dataModel, const std::string& path) {
    try {
        eng::FloatJson json = dataModel;
        WriteText(path, json.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace));
    } catch (const std::exception& e) {
        eng::Log::Error(e.what());
    }
}
