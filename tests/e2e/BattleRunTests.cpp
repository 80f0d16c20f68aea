#include "BattleField/PauseType.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "BattleField/EnemyView.h"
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

// While the inventory is open at start-up, nobody moves: the hero and the current stage's enemies
// are stopped (the enemies' on start ran before the delayed pause looked at them).
TEST(BattleRun, NothingMovesWhileTheStartUpInventoryIsOpen) {
    std::vector<std::string> notices;
    PlayerOptions options;
    options.frames = 60 * 10;
    options.notice = [&](const std::string& n) { notices.push_back(n); };
    HeadlessPlayer player(options);
    while (notices.size() < 2) ASSERT_TRUE(player.Step());
    for (int i = 0; i < 30; ++i) player.Step();
    auto enemies = player.engine().FindObjectsOfType<EnemyView>();
    ASSERT_FALSE(enemies.empty());
    std::vector<glm::vec3> start;
    for (EnemyView* e : enemies) start.push_back(e->transform().position());
    auto* hero = player.engine().SceneContainer()->Resolve<PlayerController>();
    const glm::vec3 heroStart = hero->PlayerView()->transform().position();
    while (player.Step()) {
    }
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_EQ(enemies[i]->CurrentState(), WarriorState::Stop) << enemies[i]->gameObject()->name;
        EXPECT_EQ(enemies[i]->transform().position(), start[i]);
    }
    EXPECT_EQ(hero->PlayerView()->transform().position(), heroStart);
    EXPECT_EQ(hero->CurrentState(), WarriorState::Stop);
}
