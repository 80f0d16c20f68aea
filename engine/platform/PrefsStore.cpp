#include "engine/platform/PrefsStore.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace eng {

namespace {

PrefsStore*& CurrentStore() {
    static PrefsStore* current = nullptr;
    return current;
}

// Writes all of text to a new file at path and forces it to disk. Returns an error text, empty
// on success; on failure the partly written file is removed.
std::string WriteDurably(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string error;
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0 && error.empty()) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno != EINTR) error = std::strerror(errno);
            continue;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (error.empty() && ::fsync(fd) != 0) error = std::strerror(errno);
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    if (!error.empty()) ::unlink(path.c_str());
    return error;
}

// Makes a rename inside folder durable; best effort, a failure here loses nothing already written.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

PrefsStore::PrefsStore() : _values(FloatJson::object()) {}

PrefsStore::PrefsStore(std::filesystem::path file) : _file(std::move(file)), _values(FloatJson::object()) { Load(); }

void PrefsStore::Load() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(_file, ec)) return;
    std::ifstream in(_file, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return;

    FloatJson parsed;
    try {
        parsed = FloatJson::parse(text.str());
    } catch (const std::exception& e) {
        LogError("Preferences file {0} is not valid JSON, starting empty: {1}", _file.string(), e.what());
        _keepUnreadable = true;
        return;
    }
    if (!parsed.is_object()) {
        LogError("Preferences file {0} does not hold a JSON object, starting empty", _file.string());
        _keepUnreadable = true;
        return;
    }
    _values = std::move(parsed);
}

const FloatJson* PrefsStore::Find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &*it;
}

void PrefsStore::SetString(const std::string& key, const std::string& value) { _values[key] = value; }

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const FloatJson* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

void PrefsStore::SetInt(const std::string& key, int value) { _values[key] = value; }

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    const FloatJson* v = Find(key);
    if (!v) return defaultValue;
    // Integers beyond int's range (written by something else) read as missing.
    if (v->is_number_unsigned()) {
        auto n = v->get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    } else if (v->is_number_integer()) {
        auto n = v->get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    }
    return defaultValue;
}

void PrefsStore::SetFloat(const std::string& key, float value) { _values[key] = value; }

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    const FloatJson* v = Find(key);
    return v && v->is_number_float() ? v->get<float>() : defaultValue;
}

bool PrefsStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

void PrefsStore::DeleteKey(const std::string& key) { _values.erase(key); }

void PrefsStore::DeleteAll() { _values = FloatJson::object(); }

void PrefsStore::Save() {
    if (_file.empty()) return;

    std::error_code ec;
    if (_file.has_parent_path()) {
        std::filesystem::create_directories(_file.parent_path(), ec);
        if (ec) {
            LogError("Could not create the folder of preferences file {0}: {1}", _file.string(), ec.message());
            return;
        }
    }
    if (_keepUnreadable) {
        // The first write replaces a file that could not be read: keep a copy of it beside.
        std::filesystem::path kept = _file;
        kept += ".unreadable";
        std::filesystem::copy_file(_file, kept, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec)
            LogError("Could not keep the unreadable preferences file {0}: {1}", _file.string(), ec.message());
        else
            LogWarning("The unreadable preferences file was kept as {0}", kept.string());
        _keepUnreadable = false;
    }

    // Invalid UTF-8 in a stored string is written as U+FFFD rather than failing the whole write.
    const std::string text = _values.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
    const std::string temp = _file.string() + ".tmp";
    std::string error = WriteDurably(temp, text);
    if (error.empty()) {
        std::filesystem::rename(temp, _file, ec);
        if (ec) {
            error = ec.message();
            std::filesystem::remove(temp, ec);
        }
    }
    if (!error.empty()) {
        LogError("Could not write preferences file {0}: {1}", _file.string(), error);
        return;
    }
    SyncFolder(_file.parent_path());
}

PrefsStore& Prefs() {
    static PrefsStore fallback;
    PrefsStore* current = CurrentStore();
    return current ? *current : fallback;
}

void SetPrefs(PrefsStore* store) { CurrentStore() = store; }

}  // namespace eng
