/*
 * Listens to the log while enabled and keeps the newest lines, dropping the oldest beyond
 * MAX_LINES.
 */
#include "engine/platform/DebugConsole.h"

#include "engine/core/Log.h"

namespace eng {

void DebugConsole::OnEnable() {
    _sink = Log::AddSink([this](const LogLine& line) {
        _lines.push_back(std::string(ToString(line.level)) + ": " + line.text);
        if (_lines.size() > MAX_LINES) _lines.pop_front();
    });
}

void DebugConsole::OnDisable() {
    // The sink captures this, so it must not outlive the component.
    if (_sink) Log::RemoveSink(_sink);
    _sink = 0;
}

}  // namespace eng
