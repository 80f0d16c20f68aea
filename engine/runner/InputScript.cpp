/*
 * Turns script text into events, one line at a time, and gives up at the first bad line,
 * discarding the events read so far. Each line is split on whitespace into a time, a verb and the
 * verb's arguments, with ReadNumber checking the numbers. Errors pass through one lambda that
 * quotes the line by way of Echo.
 */
#include "engine/runner/InputScript.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace eng {

namespace {

// Bytes of a bad line that its error message echoes.
constexpr std::size_t MAX_ECHOED_BYTES = 80;

// The line as an error message shows it: cut to a readable length (never inside a character)
// and with control characters written as escapes, so a stray binary line cannot flood or steer
// the terminal.
std::string Echo(const std::string& line) {
    std::size_t end = line.size();
    if (end > MAX_ECHOED_BYTES) {
        // Steps back while the first byte cut off is a UTF-8 continuation byte. If a three-byte
        // character fills bytes 79 to 81, end moves from 80 to 79 and the whole character is left
        // out.
        end = MAX_ECHOED_BYTES;
        while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    }
    std::string out;
    for (std::size_t i = 0; i < end; ++i) {
        // Unsigned, because where char is signed the bytes of non-ASCII characters would be
        // negative and get escaped as control characters.
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7F)
            out += fmt::format("\\x{:02x}", c);
        else
            out += static_cast<char>(c);
    }
    if (end < line.size()) out += fmt::format("... ({0} bytes)", line.size());
    return out;
}

bool ReadNumber(std::istringstream& in, double& out) {
    std::string token;
    if (!(in >> token)) return false;
    try {
        std::size_t used = 0;
        out = std::stod(token, &used);
        // The whole token must be used: for "12px" stod stops after 2 of 4 characters, so it is
        // refused. It also accepts "inf" and "nan", which the finite check turns away.
        return used == token.size() && std::isfinite(out);
    } catch (...) {
        // stod throws when the token does not start with a number or is out of range; both count
        // as a bad number.
        return false;
    }
}
}  // namespace

std::optional<std::vector<ScriptEvent>> ParseInputScript(const std::string& text, std::string& error) {
    std::vector<ScriptEvent> events;
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    double last = 0.0;
    // Captures by reference, so the message names the line being read when it is called.
    auto fail = [&](const std::string& why) {
        error = "script line " + std::to_string(lineNo) + ": " + why + ": \"" + Echo(raw) + "\"";
        return std::nullopt;
    };
    while (std::getline(lines, raw)) {
        ++lineNo;
        // getline strips just the newline, so a CRLF file would leave a carriage return in the
        // quoted line.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream in(raw);
        std::string first;
        if (!(in >> first) || first[0] == '#') continue;
        std::istringstream timeIn(first);
        ScriptEvent e;
        e.line = lineNo;
        if (!ReadNumber(timeIn, e.time) || e.time < 0.0) return fail("bad time");
        // Equal times pass, so several events can share one moment: 1.0 then 1.0 is accepted, 1.0
        // then 0.5 is not.
        if (e.time < last) return fail("time goes backwards");
        last = e.time;
        std::string verb;
        if (!(in >> verb)) return fail("missing event");
        if (verb == "down" || verb == "move" || verb == "up") {
            e.kind = verb == "down" ? ScriptEvent::Kind::Down
                     : verb == "move" ? ScriptEvent::Kind::Move
                                      : ScriptEvent::Kind::Up;
            double x, y;
            if (!ReadNumber(in, x) || !ReadNumber(in, y)) return fail("expected X Y");
            e.x = static_cast<float>(x);
            e.y = static_cast<float>(y);
        } else if (verb == "key") {
            e.kind = ScriptEvent::Kind::Key;
            if (!(in >> e.key)) return fail("expected a key name");
        } else if (verb == "background") {
            e.kind = ScriptEvent::Kind::Background;
        } else if (verb == "foreground") {
            e.kind = ScriptEvent::Kind::Foreground;
        } else if (verb == "quit") {
            e.kind = ScriptEvent::Kind::Quit;
        } else {
            return fail("unknown event");
        }
        // Leftover text fails the line, so "2 quit now" is refused; a trailing comment is too.
        std::string extra;
        if (in >> extra) return fail("unexpected text after the event");
        events.push_back(e);
    }
    return events;
}

}  // namespace eng
