// The headless player: boots the game in its boot scene with the shipped content, runs frames
// at a fixed step, feeds scripted or automatic input, and prints the log.

#include "SheetsImportCommand.h"
#include "content/GameContent.h"
#include "content/Player.h"
#include "engine/core/Log.h"
#include "engine/runner/InputScript.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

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

int main(int argc, char** argv) {
    CLI::App app{"Headless player: runs the game with no screen and prints its log."};
    PlayerOptions options;
    std::string prefs;
    std::string scriptFile;
    double seconds = 30.0;
    int frames = -1;
    app.add_option("--prefs", prefs, "Preferences file (default: prefs.json in the user's data folder)");
    auto* secondsOpt = app.add_option("--seconds", seconds, "Game time to run, in seconds")->check(CLI::NonNegativeNumber);
    auto* framesOpt = app.add_option("--frames", frames, "Frames to run")->check(CLI::NonNegativeNumber);
    secondsOpt->excludes(framesOpt);
    app.add_option("--fps", options.fps, "Frames per second of game time")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seed of the random generator");
    app.add_option("--script", scriptFile, "Script of timed input events");
    app.add_flag("--autoplay", options.autoplay, "Let the game play itself");
    app.add_option("--start-scene", options.startScene, "Start the process in this scene");
    SheetsImportCommand importSheets(app);
    CLI11_PARSE(app, argc, argv);

    std::ios::sync_with_stdio(false);
    eng::Log::AddSink([](const eng::LogLine& line) {
        std::cout << eng::ToString(line.level) << ": " << line.text << '\n';
    });
    if (importSheets.Chosen()) return importSheets.Run();

    if (!scriptFile.empty()) {
        std::ifstream in(scriptFile);
        if (!in) {
            std::cout << "error: cannot read script " << scriptFile << std::endl;
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto events = eng::ParseInputScript(text.str(), error);
        if (!events) {
            std::cout << "error: " << error << std::endl;
            return 2;
        }
        options.script = std::move(*events);
    }
    options.prefsFile = prefs.empty() ? DefaultPrefsPath() : std::filesystem::path(prefs);
    options.frames = frames >= 0 ? frames : static_cast<int>(seconds * options.fps + 0.5);
    options.notice = [](const std::string& text) { std::cout << "engine: " << text << '\n'; };

    RunPlayer(options);
    std::cout.flush();
    return 0;
}
