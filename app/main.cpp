// The headless player: boots the game in its boot scene with the shipped content, runs frames
// at a fixed step, feeds scripted or automatic input, and prints the log.

#include "SheetsImportCommand.h"
#include "content/GameContent.h"
#include "content/Player.h"
#include "engine/core/Log.h"
#include "engine/runner/InputScript.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

namespace {

// Game time beyond this (about eleven days) buys nothing, and keeps the engine's frame counter
// far from its limit at any frame rate.
constexpr double MAX_SECONDS = 1e6;
constexpr double MAX_FPS = 1000.0;
// Equals MAX_SECONDS times MAX_FPS (1e6 * 1000), so --seconds and --frames share one upper limit.
constexpr std::int64_t MAX_FRAMES = 1000000000;

// A finite number from min to max, with a short message naming the range otherwise.
CLI::Validator NumberIn(double min, double max) {
    // CLI11 takes an empty string as a pass and other text as the error message.
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            double value = 0.0;
            const char* end = text.data() + text.size();
            auto [at, ec] = std::from_chars(text.data(), end, value);
            // The whole text has to be consumed: "12abc" parses as 12 but stops early and is
            // refused. "nan" and "inf" do parse, and isfinite turns them away.
            if (ec == std::errc() && at == end && std::isfinite(value) && value >= min && value <= max) return {};
            return fmt::format("must be a number from {0} to {1}", min, max);
        },
        fmt::format("NUMBER {0}..{1}", min, max));
}

// A whole number from min to max.
CLI::Validator WholeNumberIn(std::int64_t min, std::int64_t max) {
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            std::int64_t value = 0;
            const char* end = text.data() + text.size();
            auto [at, ec] = std::from_chars(text.data(), end, value);
            // "1.5" stops at the dot and is refused; a value too large for 64 bits comes back as a
            // range error in ec.
            if (ec == std::errc() && at == end && value >= min && value <= max) return {};
            return fmt::format("must be a whole number from {0} to {1}", min, max);
        },
        fmt::format("INT {0}..{1}", min, max));
}

// The script's text, or none after printing why it cannot be read.
std::optional<std::string> ReadScript(const std::string& file) {
    std::error_code ec;
    std::ifstream in;
    // A directory may open as a stream and fail only on reading, so the file type is checked
    // first. With ec, a missing path gives false instead of an exception.
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    // A stream that was never opened still tests as good, hence the is_open() check. An empty file
    // passes: copying nothing marks the string stream as failed, not the input, and the result is
    // an empty script.
    if (!in.is_open() || !in || in.bad()) {
        std::cout << "error: cannot read script " << file << ": not a readable file" << std::endl;
        return std::nullopt;
    }
    return text.str();
}

// A variable that is set but empty counts as unset. With only HOME=/home/u the base is
// /home/u/.local/share; with neither variable it is the working directory.
std::filesystem::path DefaultPrefsPath() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = ".";
    return base / "torvane" / "prefs.json";
}

}  // namespace

// Returns 2 for a script that cannot be read or parsed, the import's own code when that subcommand
// was chosen, and 0 after a normal run.
int main(int argc, char** argv) {
    CLI::App app{"Headless player: runs the game with no screen and prints its log."};
    PlayerOptions options;
    std::string prefs;
    std::string scriptFile;
    double seconds = 30.0;
    // Stands for "not given". The validator refuses negative numbers, so -1 cannot come from the
    // command line, while 0 is a valid request for no frames.
    std::int64_t frames = -1;
    app.add_option("--prefs", prefs, "Preferences file (default: prefs.json in the user's data folder)");
    auto* secondsOpt =
        app.add_option("--seconds", seconds, "Game time to run, in seconds")->check(NumberIn(0.0, MAX_SECONDS));
    auto* framesOpt = app.add_option("--frames", frames, "Frames to run")->check(WholeNumberIn(0, MAX_FRAMES));
    secondsOpt->excludes(framesOpt);
    app.add_option("--fps", options.fps, "Frames per second of game time")->check(NumberIn(1.0, MAX_FPS));
    app.add_option("--seed", options.seed, "Seed of the random generator")
        ->check(WholeNumberIn(0, std::numeric_limits<std::uint32_t>::max()));
    app.add_option("--script", scriptFile, "Script of timed input events");
    app.add_flag("--autoplay", options.autoplay, "Let the game play itself");
    app.add_option("--start-scene", options.startScene, "Start the process in this scene");
    // Has to exist before the parse, which fills its fields, and stay alive until Run.
    SheetsImportCommand importSheets(app);
    // The macro returns from main on a bad command line and also after --help.
    CLI11_PARSE(app, argc, argv);

    // Has to come before the first output through the standard streams; a parse that prints has
    // already left main.
    std::ios::sync_with_stdio(false);
    eng::Log::AddSink([](const eng::LogLine& line) {
        std::cout << eng::ToString(line.level) << ": " << line.text << '\n';
    });
    // Comes after the sink is added, so the import's log is printed, and before the script is
    // read: player options have no effect on an import.
    if (importSheets.Chosen()) return importSheets.Run();

    if (!scriptFile.empty()) {
        std::optional<std::string> text = ReadScript(scriptFile);
        if (!text) return 2;
        std::string error;
        auto events = eng::ParseInputScript(*text, error);
        if (!events) {
            std::cout << "error: " << error << std::endl;
            return 2;
        }
        options.script = std::move(*events);
    }
    options.prefsFile = prefs.empty() ? DefaultPrefsPath() : std::filesystem::path(prefs);
    // Adding 0.5 before the cast rounds to the nearest frame: at 60 fps, 30 s gives 1800 frames
    // and 0.01 s gives 1 (0.6 + 0.5, cut). The option limits keep the product within 1e9.
    options.frames = frames >= 0 ? frames : static_cast<std::int64_t>(seconds * options.fps + 0.5);
    options.notice = [](const std::string& text) { std::cout << "engine: " << text << '\n'; };

    RunPlayer(options);
    std::cout.flush();
    return 0;
}
