/*
 * Sends each log line to every registered sink, in the order they were added. Adding or removing a
 * sink builds a new list and swaps it in, while a write keeps walking the list it started with.
 * LogCapture is one such sink, storing copies of the lines for as long as it lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>

namespace eng {

namespace {
struct SinkEntry {
    int token;
    Log::Sink sink;
};
using SinkList = std::vector<SinkEntry>;
// Copied on write, so that a sink may remove itself while being called and a write copies nothing.
std::shared_ptr<const SinkList>& Sinks() {
    // Built on first use, so a sink can be registered during another file's static initialization.
    static std::shared_ptr<const SinkList> sinks;
    return sinks;
}
int g_nextToken = 1;
int g_writeDepth = 0;  // writes in progress: a sink may log too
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
    std::shared_ptr<const SinkList> sinks = Sinks();
    if (!sinks || sinks->empty()) return;
    // The outermost write reuses one line's storage.
    static LogLine reused;
    LogLine nested;
    // A sink that logs gets a separate line here; sharing the outer one would change the text that
    // the remaining outer sinks receive. The reused line is overwritten by later writes, so a sink
    // must copy what it keeps.
    LogLine& line = g_writeDepth == 0 ? reused : nested;
    line.level = level;
    line.text.assign(text);
    struct Depth {
        Depth() { ++g_writeDepth; }
        // Runs even if a sink throws, so the depth returns to its earlier value.
        ~Depth() { --g_writeDepth; }
    } depth;
    for (const SinkEntry& entry : *sinks) entry.sink(line);
}

int Log::AddSink(Sink sink) {
    int token = g_nextToken++;
    auto sinks = Sinks() ? std::make_shared<SinkList>(*Sinks()) : std::make_shared<SinkList>();
    sinks->push_back({token, std::move(sink)});
    Sinks() = std::move(sinks);
    return token;
}

void Log::RemoveSink(int token) {
    if (!Sinks()) return;
    auto sinks = std::make_shared<SinkList>(*Sinks());
    sinks->erase(std::remove_if(sinks->begin(), sinks->end(), [&](const SinkEntry& e) { return e.token == token; }),
                 sinks->end());
    Sinks() = std::move(sinks);
}

LogCapture::LogCapture() {
    // The sink captures this, so the object must stay at its address until its destructor removes
    // the sink.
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
    // Compares whole lines: "disk" does not match "disk full".
    return std::any_of(_lines.begin(), _lines.end(), [&](auto& l) { return l.text == text; });
}

}  // namespace eng
