#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

// One timed line of a player script.
struct ScriptEvent {
    enum class Kind { Down, Move, Up, Key, Background, Foreground, Quit };
    double time = 0.0;  // seconds of game time from the start
    Kind kind = Kind::Down;
    float x = 0.0f, y = 0.0f;  // pointer events, screen pixels
    std::string key;           // key events
    int line = 0;
};

// Parses a script: one event per line, "TIME down X Y", "TIME move X Y", "TIME up X Y",
// "TIME key NAME", "TIME background", "TIME foreground", "TIME quit". Blank lines and lines
// starting with '#' are skipped. Events are kept in file order; times must not decrease.
// On the first bad line, returns none and sets error to a message naming its line number and
// quoting the line (its first 80 bytes, control characters escaped).
std::optional<std::vector<ScriptEvent>> ParseInputScript(const std::string& text, std::string& error);

}  // namespace eng
