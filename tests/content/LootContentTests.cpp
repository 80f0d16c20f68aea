/*
 * Boots each of the four game scenes in a headless player and walks the drop objects of their
 * stages. Barrels and chests are counted and checked stage by stage, while a running total over
 * the scene is kept for comparison with the loot service's own list at the end.
 */
#include "BattleField/LevelView.h"
#include "BattleField/StaticDropItems/BarrelDropLoot.h"
#include "BattleField/StaticDropItems/ChestDropLoot.h"
#include "Managers/LootManager.h"
#include "System/SceneObjectsHolder.h"
#include "UI/Huds/MainHud/MainHudMediator.h"
#include "UI/MVP/UiManager.h"
#include "support/ShippedScene.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <fmt/format.h>

// Every game scene as shipped: each stage has barrels the player can tap (a collider on the
// "Chest" layer) and a chest that cannot open during the start-up pause, all registered by the
// loot service; the main HUD is up.
TEST(LootContent, EveryStageOfEveryGameSceneHasTappableBarrelsAndAFarChest) {
    for (int scene = 1; scene <= 4; ++scene) {
        SCOPED_TRACE(scene);
        // Starts capturing before the scene runs, so errors from its start-up are counted, and
        // those of an earlier scene are not.
        eng::LogCapture log;
        auto player = RunShippedScene(fmt::format("GameScene_{0}", scene));
        eng::DiContainer* c = player->engine().SceneContainer();
        ASSERT_NE(c, nullptr);
        const auto& views = c->Resolve<SceneObjectsHolder>()->LocationLevelViews();
        std::size_t drops = 0;
        // Entry 0 is skipped: stages are counted from 1.
        for (std::size_t s = 1; s < views.size(); ++s) {
            const glm::vec3 spawn = views[s]->LevelPoints.SpawnPoint->position();
            int barrels = 0, chests = 0;
            for (eng::Transform* child : views[s]->DropObjects->children()) {
                // Counts every child, whatever its kind, because the final check expects the loot
                // service to hold them all.
                ++drops;
                eng::SceneObject* o = child->gameObject();
                if (o->GetComponent<BarrelDropLoot>()) {
                    ++barrels;
                    EXPECT_NE(o->GetComponent<eng::BoxCollider>(), nullptr);
                    EXPECT_EQ(eng::Layers::LayerToName(o->layer), LootManager::CHEST_LAYER);
                }
                if (o->GetComponent<ChestDropLoot>()) {
                    ++chests;
                    // Signed and along z only: a chest behind the spawn point fails, and one 3 to
                    // the side and 4 ahead counts as 4, though its distance is 5.
                    EXPECT_GT(child->position().z - spawn.z, ChestDropLoot::OPEN_DISTANCE);
                    EXPECT_GT(glm::distance(child->position(), spawn), ChestDropLoot::OPEN_DISTANCE);
                    EXPECT_FALSE(o->GetComponent<ChestDropLoot>()->IsOpened());
                }
            }
            EXPECT_GE(barrels, 1) << "stage " << s;
            EXPECT_GE(chests, 1) << "stage " << s;
        }
        EXPECT_EQ(c->Resolve<LootManager>()->StaticDropObjects().size(), drops);
        EXPECT_TRUE(c->Resolve<UiManager>()->IsOpened<MainHudMediator>());
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    }
}
