#include "BattleField/StaticDropItems/BarrelDropLoot.h"
#include "BattleField/StaticDropItems/ChestDropLoot.h"
#include "GameCore/Player/PlayerController.h"
#include "content/Player.h"
#include "engine/core/FloatJson.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The headless player left to itself from a fresh install, through the real content: it taps the
// barrels it sees, chests open as the hero walks by, coins and items fly in and are booked, and
// the record it saves on quitting holds the coins.
TEST(LootRun, AutoplayOpensBarrelsAndChestsAndSavesTheCoins) {
    TempDir dir;
    eng::LogCapture log;
    PlayerOptions options;
    options.prefsFile = dir / "prefs.json";
    options.frames = 60 * 120;
    options.autoplay = true;
    bool barrelOpened = false, chestOpened = false, itemArrived = false;
    {
        HeadlessPlayer player(options);
        while (player.Step()) {
            for (BarrelDropLoot* barrel : player.engine().FindObjectsOfType<BarrelDropLoot>())
                barrelOpened = barrelOpened || barrel->IsOpened();
            for (ChestDropLoot* chest : player.engine().FindObjectsOfType<ChestDropLoot>())
                chestOpened = chestOpened || chest->IsOpened();
            auto* c = player.engine().SceneContainer();
            auto* hero = c ? c->TryResolve<PlayerController>() : nullptr;
            itemArrived = itemArrived || (hero && !hero->IsInventoryEmpty());
        }
        player.Quit();
    }
    EXPECT_TRUE(barrelOpened);
    EXPECT_TRUE(chestOpened);
    EXPECT_TRUE(itemArrived);
    const auto stored = eng::FloatJson::parse(TempDir::Read(dir / "prefs.json"));
    const auto record = eng::FloatJson::parse(stored.at("TORVANE_2_SAVE_KEY").get<std::string>());
    EXPECT_GT(record.at("Coins").get<int>(), 0);
    for (const std::string& e : log.Texts(eng::LogLevel::Error)) EXPECT_EQ(e, "Invalid switch to move animation");
}
