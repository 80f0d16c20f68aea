#include "Managers/BattleManager.h"
#include "content/Player.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <algorithm>

// The headless player left to itself from a fresh install, through the real content: it closes
// the inventory, the stage starts, enemies die under its blows, and the run ends with a reload.
TEST(Autoplay, PlaysAStageToTheEndOfTheRun) {
    std::vector<std::string> notices;
    eng::LogCapture log;
    PlayerOptions options;
    options.frames = 60 * 120;
    options.autoplay = true;
    options.notice = [&](const std::string& n) { notices.push_back(n); };
    HeadlessPlayer player(options);
    int mostKilled = 0;
    while (player.Step() && notices.size() < 3) {
        if (auto* c = player.engine().SceneContainer())
            if (auto* battle = c->TryResolve<BattleManager>())
                mostKilled = std::max(mostKilled, battle->GetKilledEnemies());
    }
    player.Quit();
    ASSERT_GE(notices.size(), 3u);
    EXPECT_EQ(notices[1], "scene loaded \"GameScene_1\"");
    EXPECT_EQ(notices[2], "scene loaded \"GameScene_1\"");  // the run ended and the location reloaded
    EXPECT_GE(mostKilled, 1);
    EXPECT_TRUE(log.Contains("State MeleeAttack"));
    // The only error the game writes in a normal fight: a hit reaction cutting the walk clip.
    for (const std::string& e : log.Texts(eng::LogLevel::Error)) EXPECT_EQ(e, "Invalid switch to move animation");
}
