#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

namespace {
struct SinkEntry {
    int token;
    Log::Sink sink;
};
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}
int g_nextToken = 1;
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    // A sink may remove itself while being called: iterate a copy.
    auto sinks = Sinks();
    for (auto& entry : sinks) entry.sink(line);
}

int Log::AddSink(Sink sink) {
    int token = g_nextToken++;
    Sinks().push_back({token, std::move(sink)});
    return token;
}

void Log::RemoveSink(int token) {
    auto& sinks = Sinks();
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [&](const SinkEntry& e) { return e.token == token; }),
                sinks.end());
}

LogCapture::LogCapture() {
    _token = Log::AddSink([this](const LogLine& line) { _lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(_token); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : _lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](auto& l) { return l.level == level; }));
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](auto& l) { return l.text == text; });
}

}  // namespace eng
