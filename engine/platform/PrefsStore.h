#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

// The key-value preferences store: string, int and float values by key.
//
// Each key holds one value of one kind; a Get of another kind (or of a missing key) returns the
// given default. A file-backed store keeps everything in one JSON file, an object from key to
// value, written on Save() through a temporary file beside it that is flushed to disk and then
// renamed over the old one, so a crash leaves either the old file or the new one; a temporary
// file left by a crash is removed at the next load. A symbolic link is followed: its target is
// read and replaced.
// Loading takes time linear in the file's size. A missing file is a fresh install (empty,
// silent). A file that is not a JSON object, or nests deeper than MAX_JSON_DEPTH, writes one error
// line and gives an empty store; it stays as it is until the next Save(), which first keeps a
// copy of it beside as "<file>.unreadable" (then ".unreadable.2", ... so that no earlier copy is
// overwritten). A path that names something other than a regular file (a folder, a device), or
// a file that cannot be read, writes an error line and is never replaced.
// Members the store did not set are written back as they were read, numbers digit for digit.
class PrefsStore {
public:
    // In memory only: Save() does nothing.
    PrefsStore();
    explicit PrefsStore(std::filesystem::path file);

    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    // NaN and the infinities have no JSON form: they are stored as null.
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    bool HasKey(const std::string& key) const;
    // Whether key holds a string.
    bool HasString(const std::string& key) const;
    // Sets to the value of from, whatever its kind; nothing when from is missing.
    void CopyKey(const std::string& from, const std::string& to);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store to its file now; a failure writes an error line and keeps the old file.
    void Save();

    // Empty for an in-memory store.
    const std::filesystem::path& File() const { return _file; }

    // The name of the temporary file a save of file writes first.
    static std::filesystem::path TemporaryFileOf(const std::filesystem::path& file);

private:
    class FileReader;

    struct Value {
        enum class Kind { String, Integer, Float, Other };
        Kind kind = Kind::Other;
        std::string text;  // String: the string itself; any other kind: its JSON text
    };

    void Load();
    void Put(std::string key, Value value);
    const Value* Find(const std::string& key) const;
    bool KeepUnreadableCopy(const std::filesystem::path& target);

    std::filesystem::path _file;
    std::vector<std::pair<std::string, Value>> _values;  // in file and insertion order
    std::unordered_map<std::string, std::size_t> _index;  // key -> position in _values
    bool _keepUnreadable = false;  // the file could not be read: copy it aside before replacing it
    bool _leaveFile = false;       // the file could not be opened or read: never replace it
};

// The process's current store; an in-memory one until SetPrefs installs another.
PrefsStore& Prefs();
// Installs the store Prefs() returns (not owned); nullptr restores the built-in in-memory store.
void SetPrefs(PrefsStore* store);

}  // namespace eng
