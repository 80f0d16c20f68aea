/*
 * Parses a short pointer script, plays it through the headless player and checks that the input
 * service reports the press and the release at the scripted positions.
 */
#include "Managers/InputManager.h"
#include "content/Player.h"
#include "engine/di/DiContainer.h"
#include "engine/runner/InputScript.h"

#include <gtest/gtest.h>

// A script fed through the headless player reaches the game's pointer-input service.
TEST(ScriptInput, TapsReachTheInputService) {
    std::string error;
    auto script = eng::ParseInputScript("1.0 down 540 300\n1.1 move 600 300\n1.2 up 600 300\n", error);
    ASSERT_TRUE(script) << error;
    PlayerOptions options;
    options.frames = 120;
    options.script = *script;
    HeadlessPlayer player(options);
    while (player.engine().time().unscaledTime < 0.5) player.Step();
    // The loop above stops at about 0.5 seconds, so the listeners are in place before the script's
    // first event at 1.0.
    auto* input = player.engine().SceneContainer()->Resolve<InputManager>();
    ASSERT_NE(input, nullptr);
    std::vector<std::string> seen;
    input->OnInputDown.Add(&seen, [&](glm::vec2 p) { seen.push_back(fmt::format("down {} {}", p.x, p.y)); });
    input->OnInputUp.Add(&seen, [&](glm::vec2 p, glm::vec2, glm::vec2) {
        seen.push_back(fmt::format("up {} {}", p.x, p.y));
    });
    while (player.Step()) {
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"down 540 300", "up 600 300"}));
}
