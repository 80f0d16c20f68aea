#pragma once

#include "engine/runner/InputScript.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// How the headless player runs the game.
struct PlayerOptions {
    std::filesystem::path prefsFile;  // empty: an in-memory store
    int frames = 1800;
    float fps = 60.0f;
    uint32_t seed = 0;
    std::string startScene = "InitBoot";
    std::vector<eng::ScriptEvent> script;
    bool autoplay = false;
    // Receives the engine's notices ("scene loaded \"X\"", "application quit", ...).
    std::function<void(const std::string&)> notice;
};

// Boots the shipped content, runs the frames feeding the script, then delivers application quit.
// Returns the number of frames run.
int RunPlayer(const PlayerOptions& options);
