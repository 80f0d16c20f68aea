#include "BattleField/EnemyView.h"
#include "BattleField/LevelView.h"
#include "BattleField/StaticDropItems/BarrelTutorDropLoot.h"
#include "BattleField/StaticDropItems/ChestDropLoot.h"
#include "BattleField/TutorEnemyView.h"
#include "Config/Config.h"
#include "Managers/InputManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/SaveManager.h"
#include "System/SceneObjectsHolder.h"
#include "Tutor/TutorHand.h"
#include "Tutor/TutorUi.h"
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/MVP/UiManager.h"
#include "content/TutorTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/HitAreas.h"
#include "support/ScopedPrefs.h"
#include "support/ShippedScene.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {

// The first game scene as shipped, its start-up screens up.
class TutorContent : public ::testing::Test {
protected:
    TutorContent() : player(RunShippedScene("GameScene_1", 40)), c(player->engine().SceneContainer()) {}

    eng::LogCapture log;
    std::unique_ptr<HeadlessPlayer> player;
    eng::DiContainer* c = nullptr;
};

// Each overlay blocks the whole screen with its "TutorMask" areas, all but overlay 1, through
// which the inventory's chest button is pressed; its hand waits hidden, never hit, with the
// hand's animator.
TEST_F(TutorContent, EveryOverlayMasksTheScreenAndOverlayOneLeavesTheChestButtonFree) {
    ASSERT_NE(c, nullptr);
    auto* ui = c->Resolve<UiManager>();
    eng::Button* chest = ui->GetHud<EquipmentHudMediator>()->OpenCloseButton();
    const eng::Rect chestRect = chest->gameObject()->GetComponent<eng::RectTransform>()->WorldRect();
    for (int step = 0; step < TUTOR_OVERLAY_COUNT; ++step) {
        SCOPED_TRACE(step);
        TutorUi* tutor = ui->ShowTutorUiObject(step);
        ASSERT_NE(tutor, nullptr);
        ASSERT_NE(tutor->TutorHand(), nullptr);
        EXPECT_FALSE(tutor->TutorHand()->gameObject()->activeSelf());
        std::vector<HitArea> handAreas;
        CollectHitAreas(tutor->TutorHand()->gameObject(), "", true, handAreas);
        EXPECT_TRUE(handAreas.empty());
        auto* animator = tutor->TutorHand()->gameObject()->GetComponentInChildren<eng::Animator>(true);
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->controllerPath, TUTOR_HAND_ANIMATOR_PATH);

        // A coarse grid over the screen, and points just inside and just outside the chest button.
        std::vector<glm::vec2> points;
        for (float x = 5.0f; x < 1080.0f; x += 90.0f)
            for (float y = 5.0f; y < 1920.0f; y += 90.0f) points.emplace_back(x, y);
        const glm::vec2 low = chestRect.min(), high = chestRect.max(), mid = (low + high) * 0.5f;
        for (float d : {-3.0f, 3.0f}) {
            points.emplace_back(low.x + d, mid.y);
            points.emplace_back(high.x - d, mid.y);
            points.emplace_back(mid.x, low.y + d);
            points.emplace_back(mid.x, high.y - d);
        }
        int free = 0;
        for (glm::vec2 p : points) {
            const auto hits = eng::EventSystem::Current().RaycastAll(p);
            ASSERT_FALSE(hits.empty()) << p.x << "," << p.y;
            if (step == 1 && chestRect.Contains(p)) {
                EXPECT_TRUE(hits.front().gameObject->transform().IsChildOf(&chest->transform())) << p.x << "," << p.y;
                ++free;
            } else {
                EXPECT_EQ(hits.front().gameObject->tag, InputManager::TUTOR_MASK_TAG)
                    << p.x << "," << p.y << " " << hits.front().gameObject->name;
            }
        }
        EXPECT_EQ(free > 0, step == 1);
        ui->CloseTutorUiObject();
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

// The tutorial's stage: its barrel, and its enemy alone near the spawn point, so that the enemy's
// two axes are the first items to arrive once the stage starts; no other stage of any scene has
// either.
TEST(TutorStageContent, OnlyTheFirstStageOfTheFirstSceneHoldsTheTutorialsBarrelAndEnemy) {
    for (int scene = 1; scene <= 4; ++scene) {
        SCOPED_TRACE(scene);
        auto player = RunShippedScene(fmt::format("GameScene_{0}", scene));
        eng::DiContainer* c = player->engine().SceneContainer();
        ASSERT_NE(c, nullptr);
        const auto& views = c->Resolve<SceneObjectsHolder>()->LocationLevelViews();
        auto* config = c->Resolve<Config>();
        for (std::size_t s = 1; s < views.size(); ++s) {
            SCOPED_TRACE(s);
            const bool tutorial = scene == 1 && s == 1;
            const glm::vec3 spawn = views[s]->LevelPoints.SpawnPoint->position();
            int barrels = 0;
            for (eng::Transform* child : views[s]->DropObjects->children())
                barrels += child->gameObject()->GetComponent<BarrelTutorDropLoot>() ? 1 : 0;
            EXPECT_EQ(barrels, tutorial ? 1 : 0);
            const TutorEnemyView* tutor = nullptr;
            float nearestOther = std::numeric_limits<float>::max();
            for (eng::Transform* child : views[s]->EnemiesParent->children()) {
                auto* enemy = child->gameObject()->GetComponent<EnemyView>();
                ASSERT_NE(enemy, nullptr);
                if (auto* t = dynamic_cast<TutorEnemyView*>(enemy))
                    tutor = t;
                else
                    nearestOther = std::min(nearestOther, glm::distance(child->position(), spawn));
            }
            EXPECT_EQ(tutor != nullptr, tutorial);
            if (!tutor) continue;
            const glm::vec3 at = tutor->transform().position();
            EXPECT_LT(glm::distance(at, spawn), config->PlayerSeeEnemyDistance());
            // Fought where the hero sees no other enemy and passes no chest.
            for (eng::Transform* child : views[s]->EnemiesParent->children()) {
                if (child == &tutor->transform()) continue;
                EXPECT_GT(glm::distance(child->position(), at), config->PlayerSeeEnemyDistance());
            }
            for (eng::Transform* child : views[s]->DropObjects->children()) {
                if (!child->gameObject()->GetComponent<ChestDropLoot>()) continue;
                EXPECT_GT(glm::distance(child->position(), at), ChestDropLoot::OPEN_DISTANCE);
            }
            EXPECT_LT(glm::distance(at, spawn), nearestOther);
        }
    }
}

// The shipped record starts the tutorial on the first stage with the left arm empty and the
// inventory empty, so that the barrel's axe is worn and the enemy's two fill cells 0 and 1; the
// level-1 axe merges in two points into a level-2 axe.
TEST(TutorRecordContent, TheShippedRecordStartsTheTutorialWithTheLeftArmEmpty) {
    const std::string file = eng::Resources::ContentDirectory() + "/Prefs/TutorialStart.json";
    eng::LogCapture log;
    ScopedPrefs prefs{std::filesystem::path(file)};
    const SaveGameModel record = SaveManager().LoadSaveGameData();
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    EXPECT_EQ(record.TutorialStepIndex, -1);
    EXPECT_EQ(record.LocationIndex, 1);
    EXPECT_EQ(record.StageIndex, 1);
    EXPECT_FALSE(record.PlayerEquipments.Contains(EquipmentSlot::ArmL));
    for (const auto& cell : record.InventoryEquipments) EXPECT_FALSE(cell.has_value());

    auto json = eng::Resources::LoadJson("Config");
    ASSERT_TRUE(json);
    int axeOnePoints = -1;
    bool axeTwo = false;
    for (const auto& row : (*json)["EquipmentData"]) {
        if (row["EquipmentType"] != "Axe") continue;
        if (row["Level"] == 1) axeOnePoints = row["PointsForMerge"].get<int>();
        axeTwo = axeTwo || row["Level"] == 2;
    }
    EXPECT_GE(axeOnePoints, 2);
    EXPECT_TRUE(axeTwo);
}

}  // namespace
