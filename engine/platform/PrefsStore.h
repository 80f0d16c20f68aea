#pragma once

#include "engine/core/FloatJson.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The key-value preferences store: string, int and float values by key.
//
// Each key holds one value of one kind; a Get of another kind (or of a missing key) returns the
// given default. A file-backed store keeps everything in one JSON file, an object from key to
// value, written on Save() through a temporary file beside it that is flushed to disk and then
// renamed over the old one, so a crash leaves either the old file or the new one.
// Loading: a missing or unreadable file is a fresh install (empty, silent); a file that is not a
// JSON object writes one error line and gives an empty store, and stays as it is until the next
// Save(), which first keeps a copy of it as "<file>.unreadable" so nothing is lost. Members of
// other kinds found in the file are kept and written back untouched.
class PrefsStore {
public:
    // In memory only: Save() does nothing.
    PrefsStore();
    explicit PrefsStore(std::filesystem::path file);

    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store to its file now; a failure writes an error line and keeps the old file.
    void Save();

    // Empty for an in-memory store.
    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    const FloatJson* Find(const std::string& key) const;

    std::filesystem::path _file;
    FloatJson _values;
    bool _keepUnreadable = false;  // the file could not be read: copy it aside before replacing it
};

// The process's current store; an in-memory one until SetPrefs installs another.
PrefsStore& Prefs();
// Installs the store Prefs() returns (not owned); nullptr restores the built-in in-memory store.
void SetPrefs(PrefsStore* store);

}  // namespace eng
