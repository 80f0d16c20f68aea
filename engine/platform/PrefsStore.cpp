#include "engine/platform/PrefsStore.h"

#include "engine/core/FloatJson.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

PrefsStore*& CurrentStore() {
    static PrefsStore* current = nullptr;
    return current;
}

// Kept copies of unreadable files: "<file>.unreadable", then ".unreadable.2" up to this.
constexpr int MAX_KEPT_COPIES = 1000;
// Links followed before a path counts as a loop.
constexpr int MAX_LINK_HOPS = 40;

std::string Quote(const std::string& text) {
    // Invalid UTF-8 in a string set by the game is written as U+FFFD rather than failing the write.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// Writes all of text to a file at path that must not exist yet, and forces it to disk.
// Returns 0 or the errno of the failure; on a failure after creating it, the file is removed.
int WriteNewFile(const fs::path& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = 0;
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0 && error == 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno != EINTR) error = errno;
            continue;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(path.c_str());
    return error;
}

// Makes a rename inside folder durable; best effort, a failure here loses nothing already written.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// What path finally names once its symbolic links are followed (it need not exist), or none
// with error set for a link that cannot be read or a loop.
std::optional<fs::path> FollowLinks(fs::path path, std::string& error) {
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
        fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    error = std::strerror(ELOOP);
    return std::nullopt;
}

// Whether path names something other than a regular file (a missing path does not).
bool IsSomethingElse(const fs::path& path) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    return fs::exists(status) && !fs::is_regular_file(status);
}

// The parser's number type when reading the file: wide, so that numbers written by anything
// else (1e300) read, since they are kept as text anyway.
using WideJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;

}  // namespace

// Reads the file's members from the parser's events: strings as text, every other value as the
// compact JSON text it was read as (numbers as written).
class PrefsStore::FileReader {
public:
    using number_integer_t = WideJson::number_integer_t;
    using number_unsigned_t = WideJson::number_unsigned_t;
    using number_float_t = WideJson::number_float_t;
    using string_t = WideJson::string_t;
    using binary_t = WideJson::binary_t;

    explicit FileReader(PrefsStore& store) : _store(store) {}

    bool notObject = false;
    bool tooDeep = false;
    std::string error;  // the parser's message

    bool null() { return Scalar(Value::Kind::Other, "null"); }
    bool boolean(bool v) { return Scalar(Value::Kind::Other, v ? "true" : "false"); }
    bool number_integer(number_integer_t v) { return Scalar(Value::Kind::Integer, std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) { return Scalar(Value::Kind::Integer, std::to_string(v)); }
    bool number_float(number_float_t, const string_t& text) { return Scalar(Value::Kind::Float, text); }
    bool string(string_t& v) {
        if (_depth == 1) return Scalar(Value::Kind::String, std::move(v));
        return Scalar(Value::Kind::String, Quote(v));
    }
    bool binary(binary_t&) { return Scalar(Value::Kind::Other, "null"); }  // not in JSON text
    bool start_object(std::size_t) { return Open('{'); }
    bool key(string_t& name) {
        if (_depth == 1) {
            _key = std::move(name);
            return true;
        }
        if (!_first.back()) _raw += ',';
        _first.back() = false;
        _raw += Quote(name);
        _raw += ':';
        _afterKey = true;
        return true;
    }
    bool end_object() { return Close('}'); }
    bool start_array(std::size_t) { return Open('['); }
    bool end_array() { return Close(']'); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

private:
    // _depth counts the open containers, the file's own object included.
    bool Scalar(Value::Kind kind, std::string text) {
        if (_depth == 0) {
            notObject = true;
            return false;
        }
        if (_depth == 1) {
            _store.Put(std::move(_key), Value{kind, std::move(text)});
            return true;
        }
        BeforeValue();
        _raw += text;
        return true;
    }

    bool Open(char bracket) {
        if (_depth == 0) {
            if (bracket != '{') {
                notObject = true;
                return false;
            }
            _depth = 1;
            return true;
        }
        if (_depth >= MAX_JSON_DEPTH) {
            tooDeep = true;
            return false;
        }
        if (_depth == 1)
            _raw.clear();
        else
            BeforeValue();
        _raw += bracket;
        _first.push_back(true);
        ++_depth;
        return true;
    }

    bool Close(char bracket) {
        if (_depth == 1) {
            _depth = 0;
            return true;
        }
        _raw += bracket;
        _first.pop_back();
        if (--_depth == 1) _store.Put(std::move(_key), Value{Value::Kind::Other, std::move(_raw)});
        return true;
    }

    void BeforeValue() {
        if (_afterKey) {
            _afterKey = false;
            return;
        }
        if (!_first.back()) _raw += ',';
        _first.back() = false;
    }

    PrefsStore& _store;
    int _depth = 0;
    std::string _key;          // of the member being read
    std::string _raw;          // the text of the member being read, when it is an array or object
    std::vector<bool> _first;  // per container open inside the member: nothing written in it yet
    bool _afterKey = false;
};

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(fs::path file) : _file(std::move(file)) { Load(); }

fs::path PrefsStore::TemporaryFileOf(const fs::path& file) {
    fs::path temp = file;
    temp += ".tmp";
    return temp;
}

void PrefsStore::Load() {
    std::string linkError;
    std::optional<fs::path> target = FollowLinks(_file, linkError);
    if (!target) {
        LogError("Preferences file {0} cannot be followed ({1}), starting empty; it will not be written",
                 _file.string(), linkError);
        _leaveFile = true;
        return;
    }

    // A save that was cut short leaves its temporary file; the real file is whole.
    std::error_code ec;
    const fs::path temp = TemporaryFileOf(*target);
    fs::file_status tempStatus = fs::symlink_status(temp, ec);
    if (fs::is_regular_file(tempStatus) || fs::is_symlink(tempStatus)) fs::remove(temp, ec);

    if (!fs::exists(fs::status(*target, ec))) return;
    if (IsSomethingElse(*target)) {
        LogError("Preferences file {0} is not a regular file, starting empty; it will not be written",
                 _file.string());
        _leaveFile = true;
        return;
    }
    std::ifstream in(*target, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        LogError("Preferences file {0} cannot be read, starting empty; it will not be written", _file.string());
        _leaveFile = true;
        return;
    }

    const std::string content = text.str();
    FileReader reader(*this);
    const bool read = WideJson::sax_parse(content.begin(), content.end(), &reader);
    if (read) return;
    DeleteAll();
    _keepUnreadable = true;
    if (reader.tooDeep)
        LogError("Preferences file {0} nests deeper than {1} levels, starting empty", _file.string(), MAX_JSON_DEPTH);
    else if (reader.notObject)
        LogError("Preferences file {0} does not hold a JSON object, starting empty", _file.string());
    else
        LogError("Preferences file {0} is not valid JSON, starting empty: {1}", _file.string(), reader.error);
}

void PrefsStore::Put(std::string key, Value value) {
    auto [it, added] = _index.try_emplace(key, _values.size());
    if (added)
        _values.emplace_back(std::move(key), std::move(value));
    else
        _values[it->second].second = std::move(value);
}

const PrefsStore::Value* PrefsStore::Find(const std::string& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_values[it->second].second;
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
    Put(key, Value{Value::Kind::String, value});
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const Value* v = Find(key);
    return v && v->kind == Value::Kind::String ? v->text : defaultValue;
}

void PrefsStore::SetInt(const std::string& key, int value) { Put(key, Value{Value::Kind::Integer, std::to_string(value)}); }

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    const Value* v = Find(key);
    if (!v || v->kind != Value::Kind::Integer) return defaultValue;
    // Integers beyond int's range (written by something else) read as missing.
    int n = 0;
    const char* end = v->text.data() + v->text.size();
    auto [at, ec] = std::from_chars(v->text.data(), end, n);
    return ec == std::errc() && at == end ? n : defaultValue;
}

void PrefsStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Put(key, Value{Value::Kind::Other, "null"});
        return;
    }
    Put(key, Value{Value::Kind::Float, FloatJson(value).dump()});
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    const Value* v = Find(key);
    if (!v || v->kind != Value::Kind::Float) return defaultValue;
    // Read as the float reader reads it; a number beyond float's range reads as missing.
    try {
        return FloatJson::parse(v->text).get<float>();
    } catch (const std::exception&) {
        return defaultValue;
    }
}

bool PrefsStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

bool PrefsStore::HasString(const std::string& key) const {
    const Value* v = Find(key);
    return v && v->kind == Value::Kind::String;
}

void PrefsStore::CopyKey(const std::string& from, const std::string& to) {
    if (const Value* v = Find(from)) {
        Value copy = *v;
        Put(to, std::move(copy));
    }
}

void PrefsStore::DeleteKey(const std::string& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return;
    _values.erase(_values.begin() + static_cast<std::ptrdiff_t>(it->second));
    _index.clear();
    for (std::size_t i = 0; i < _values.size(); ++i) _index.emplace(_values[i].first, i);
}

void PrefsStore::DeleteAll() {
    _values.clear();
    _index.clear();
}

bool PrefsStore::KeepUnreadableCopy(const fs::path& target) {
    std::ifstream in(target, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        LogError("Could not keep the unreadable preferences file {0}: it cannot be read", _file.string());
        return false;
    }
    for (int n = 1; n <= MAX_KEPT_COPIES; ++n) {
        fs::path kept = target;
        kept += n == 1 ? std::string(".unreadable") : ".unreadable." + std::to_string(n);
        int error = WriteNewFile(kept, text.str());
        if (error == EEXIST) continue;
        if (error != 0) {
            LogError("Could not keep the unreadable preferences file {0}: {1}", _file.string(), std::strerror(error));
            return false;
        }
        LogWarning("The unreadable preferences file was kept as {0}", kept.string());
        return true;
    }
    LogError("Could not keep the unreadable preferences file {0}: {1} copies are kept already", _file.string(),
             MAX_KEPT_COPIES);
    return false;
}

void PrefsStore::Save() {
    if (_file.empty()) return;
    if (_leaveFile) {
        LogError("Preferences not saved: {0} was not read, so it is left as it is", _file.string());
        return;
    }
    std::string linkError;
    std::optional<fs::path> target = FollowLinks(_file, linkError);
    if (!target) {
        LogError("Could not write preferences file {0}: {1}", _file.string(), linkError);
        return;
    }
    if (IsSomethingElse(*target)) {
        LogError("Could not write preferences file {0}: it is not a regular file", _file.string());
        return;
    }

    std::error_code ec;
    if (target->has_parent_path()) {
        fs::create_directories(target->parent_path(), ec);
        if (ec) {
            LogError("Could not create the folder of preferences file {0}: {1}", _file.string(), ec.message());
            return;
        }
    }
    // The first write replaces a file that could not be read: keep a copy of it first, and keep
    // the file itself while no copy could be made.
    if (_keepUnreadable) {
        if (fs::exists(fs::status(*target, ec)) && !KeepUnreadableCopy(*target)) return;
        _keepUnreadable = false;
    }

    std::string text = "{";
    for (const auto& [key, value] : _values) {
        if (text.size() > 1) text += ',';
        text += Quote(key);
        text += ':';
        text += value.kind == Value::Kind::String ? Quote(value.text) : value.text;
    }
    text += '}';

    const fs::path temp = TemporaryFileOf(*target);
    // A stale temporary file (or anything else by its name that can be unlinked) goes first, so
    // that the new one is made afresh and never written through a link.
    ::unlink(temp.c_str());
    int error = WriteNewFile(temp, text);
    std::string failure = error != 0 ? std::strerror(error) : "";
    if (error == 0) {
        fs::rename(temp, *target, ec);
        if (ec) {
            failure = ec.message();
            fs::remove(temp, ec);
        }
    }
    if (!failure.empty()) {
        LogError("Could not write preferences file {0}: {1}", _file.string(), failure);
        return;
    }
    SyncFolder(target->parent_path());
}

PrefsStore& Prefs() {
    static PrefsStore fallback;
    PrefsStore* current = CurrentStore();
    return current ? *current : fallback;
}

void SetPrefs(PrefsStore* store) { CurrentStore() = store; }

}  // namespace eng
