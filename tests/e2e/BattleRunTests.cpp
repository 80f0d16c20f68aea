#include "BattleField/PauseType.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "Managers/BattleManager.h"
#include "SaveModels/SaveGameModel.h"
#include "content/Player.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

namespace {

// Does what closing the inventory at a stage point does, without the screen.
void StartStage(eng::Engine& engine) {
    auto* c = engine.SceneContainer();
    auto* battle = c->Resolve<BattleManager>();
    auto* hero = c->Resolve<PlayerController>();
    auto* save = c->Resolve<SaveGameModel>();
    battle->SetPause(PauseType::InventoryOpen, false);
    battle->EnableEnemyByLocationIndex(save->StageIndex);
    hero->PlayerOnLevelPoint(false);
    battle->SetPause(PauseType::LevelEndReached, false);
}

}  // namespace

// The real content from the boot scene: once the stage starts, the hero walks to the enemies,
// the fight goes on without the player, and the run ends with the location reloaded.
TEST(BattleRun, HeroFightsAndTheRunEndsWithAReload) {
    std::vector<std::string> notices;
    PlayerOptions options;
    options.frames = 60 * 120;
    options.notice = [&](const std::string& n) { notices.push_back(n); };
    HeadlessPlayer player(options);
    while (notices.size() < 2) ASSERT_TRUE(player.Step());
    ASSERT_EQ(notices[1], "scene loaded \"GameScene_1\"");
    player.Step();
    StartStage(player.engine());

    auto* hero = player.engine().SceneContainer()->Resolve<PlayerController>();
    const float startHealth = hero->CurrentHealth();
    bool damaged = false, moved = false;
    const glm::vec3 start = hero->PlayerView()->transform().position();
    while (notices.size() < 3 && player.Step()) {
        if (player.engine().SceneContainer() && notices.size() == 2) {
            damaged = damaged || hero->CurrentHealth() < startHealth;
            moved = moved || glm::distance(hero->PlayerView()->transform().position(), start) > 3.0f;
        }
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(damaged);
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[2], "scene loaded \"GameScene_1\"");
}
