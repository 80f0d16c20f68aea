#pragma once

#include "content/Player.h"

#include <cstdint>
#include <memory>
#include <string>

// The shipped content started in a game scene and run for `frames` frames, without input: the
// scene's start-up is over and its screens are up.
inline std::unique_ptr<HeadlessPlayer> RunShippedScene(const std::string& scene, std::int64_t frames = 2) {
    PlayerOptions options;
    options.startScene = scene;
    options.frames = frames;
    auto player = std::make_unique<HeadlessPlayer>(options);
    while (player->Step()) {
    }
    return player;
}
