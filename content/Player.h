#pragma once

#include "content/AutoPlayer.h"
#include "engine/core/Engine.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Random.h"
#include "engine/runner/InputScript.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// How the headless player runs the game.
struct PlayerOptions {
    std::filesystem::path prefsFile;  // empty: an in-memory store
    std::int64_t frames = 1800;
    float fps = 60.0f;
    uint32_t seed = 0;
    std::string startScene = "InitBoot";
    std::vector<eng::ScriptEvent> script;
    bool autoplay = false;
    // Receives the engine's notices ("scene loaded \"X\"", "application quit", ...).
    std::function<void(const std::string&)> notice;
};

// One run of the shipped content: owns the preferences store, the random generator and the
// engine for as long as it lives. Tests step it frame by frame; RunPlayer runs it whole.
class HeadlessPlayer {
public:
    explicit HeadlessPlayer(PlayerOptions options);
    ~HeadlessPlayer();
    HeadlessPlayer(const HeadlessPlayer&) = delete;
    HeadlessPlayer& operator=(const HeadlessPlayer&) = delete;

    // Feeds the input due by the next frame and runs it; false once the frames are used up or a
    // scripted quit is due (nothing runs then).
    bool Step();
    // Delivers application quit (which saves); later calls do nothing.
    void Quit();

    eng::Engine& engine() { return *_engine; }
    std::int64_t FramesRun() const { return _framesRun; }

private:
    void Notice(const std::string& text) const;
    bool FeedUpTo(double frameTime);

    PlayerOptions _options;
    eng::PrefsStore _store;
    eng::Random _random;
    std::unique_ptr<eng::Engine> _engine;
    std::unique_ptr<AutoPlayer> _autoPlayer;  // with --autoplay
    std::size_t _nextEvent = 0;
    std::int64_t _framesRun = 0;
    bool _quit = false;
};

// Boots, runs the frames feeding the script, then delivers application quit.
// Returns the number of frames run.
std::int64_t RunPlayer(const PlayerOptions& options);
