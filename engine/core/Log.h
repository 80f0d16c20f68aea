#pragma once

#include <fmt/format.h>

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* ToString(LogLevel level);

// One written log line.
struct LogLine {
    LogLevel level;
    std::string text;
};

// Process-wide log. Sinks receive every line in order; the runner prints, tests capture.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
};

// The line is formatted on the stack (long lines excepted), so that logging with no sink
// attached allocates nothing.
template <typename... Args>
void LogInfo(fmt::format_string<Args...> f, Args&&... args) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), f, std::forward<Args>(args)...);
    Log::Info(std::string_view(line.data(), line.size()));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), f, std::forward<Args>(args)...);
    Log::Warning(std::string_view(line.data(), line.size()));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> f, Args&&... args) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), f, std::forward<Args>(args)...);
    Log::Error(std::string_view(line.data(), line.size()));
}

// Collects log lines while alive; used by tests to assert exact lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    std::vector<std::string> Texts(LogLevel level) const;
    int Count(LogLevel level) const;
    bool Contains(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<LogLine> _lines;
    int _token;
};

}  // namespace eng
