#include "GameCore/Player/PlayerController.h"
#include "Managers/BattleManager.h"
#include "SaveModels/SaveGameModel.h"
#include "engine/runner/InputScript.h"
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
    bool dodged = false;
    while (player.Step()) {
        auto* c = player.engine().SceneContainer();
        if (!c) continue;
        if (auto* battle = c->TryResolve<BattleManager>()) mostKilled = std::max(mostKilled, battle->GetKilledEnemies());
        if (auto* hero = c->TryResolve<PlayerController>()) dodged = dodged || hero->IsInDodge();
    }
    player.Quit();
    ASSERT_GE(notices.size(), 3u);
    EXPECT_EQ(notices[1], "scene loaded \"GameScene_1\"");
    EXPECT_EQ(notices[2], "scene loaded \"GameScene_1\"");  // the run ended and the location reloaded
    EXPECT_GE(mostKilled, 1);
    EXPECT_TRUE(dodged);
    EXPECT_TRUE(log.Contains("State MeleeAttack"));
    // The only error the game writes in a normal fight: a hit reaction cutting the walk clip.
    for (const std::string& e : log.Texts(eng::LogLevel::Error)) EXPECT_EQ(e, "Invalid switch to move animation");
}

// New items (the debug key F1 stores seven) bring the player back into the inventory, where it
// merges, equips or sells every one before it closes the inventory again.
TEST(Autoplay, OpensTheInventoryForNewItemsAndSortsThem) {
    std::string error;
    auto script = eng::ParseInputScript("0.9 key F1\n", error);
    ASSERT_TRUE(script) << error;
    PlayerOptions options;
    options.frames = 60 * 30;
    options.autoplay = true;
    options.script = *script;
    HeadlessPlayer player(options);
    int most = 0, left = 0;
    while (player.Step()) {
        auto* c = player.engine().SceneContainer();
        auto* hero = c ? c->TryResolve<PlayerController>() : nullptr;
        if (!hero) continue;
        int count = 0;
        for (const auto& cell : hero->InventoryEquipments()) count += cell ? 1 : 0;
        most = std::max(most, count);
        left = count;
    }
    EXPECT_EQ(most, 7);
    EXPECT_EQ(left, 0);
    EXPECT_GT(player.engine().SceneContainer()->Resolve<SaveGameModel>()->Coins(), 0);
}
