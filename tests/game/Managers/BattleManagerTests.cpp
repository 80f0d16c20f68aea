#include "Managers/BattleManager.h"

#include "BattleField/EnemyView.h"
#include "BattleField/LevelView.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Managers/CameraManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/CameraManagerObjectsHolder.h"
#include "System/InitBootManager.h"
#include "System/SaveManager.h"
#include "System/SceneObjectsHolder.h"
#include "System/Timer.h"
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/MVP/BaseHud.h"
#include "UI/MVP/Mediator.h"
#include "UI/MVP/UiManager.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "engine/core/Transform.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"
#include "support/EquipmentRows.h"
#include "support/HeroScene.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

// A screen that only shows and hides, standing for any screen open when a run ends. Outside the
// unnamed namespace, since its view is found by its class name.
class BattleTestHudView : public BaseHud {
protected:
    void OnEnable() override {}
    void OnDisable() override {}
};
class BattleTestHudMediator : public Mediator<BattleTestHudView> {
protected:
    void Show() override {}
    void Hide() override {}
};

namespace {

using eng::LogLevel;

class BattleManagerTest;

// The project scope: the test's configuration, hub, record and a boot object that ticks the hub.
struct TestProjectInstaller : eng::MonoInstaller {
    BattleManagerTest* test = nullptr;
    explicit TestProjectInstaller(BattleManagerTest* t) : test(t) {}
    void InstallBindings(eng::DiContainer& container) override;
};

// The scene scope, bound in the game's order.
struct TestSceneInstaller : eng::MonoInstaller {
    SceneObjectsHolder* sceneHolder = nullptr;
    UiObjectsHolder* uiHolder = nullptr;
    CameraManagerObjectsHolder* cameraHolder = nullptr;
    void InstallBindings(eng::DiContainer& container) override {
        container.BindInstance(sceneHolder);
        container.BindNew<UiManager>(uiHolder);
        container.BindNew<PlayerController>(sceneHolder->PlayerView());
        container.BindNew<BattleManager>();
        container.BindNew<CameraManager>(cameraHolder);
    }
};

// Stage s of a location scene has its spawn point at (100 s, 0, 0) and its end point 40 ahead.
glm::vec3 Spawn(int stage) { return {100.0f * static_cast<float>(stage), 0.0f, 0.0f}; }
glm::vec3 End(int stage) { return Spawn(stage) + glm::vec3(0.0f, 0.0f, 40.0f); }

// A location scene with stage views 0 to 3, each with the enemies of `enemies[stage]`, booted
// directly into "GameScene_2" with the record at location 2. Frames are 0.25 s; the hero's reach
// is 2 (melee), 5 (ranged) and 10 (sight).
class BattleManagerTest : public EngineTest {
    friend struct TestProjectInstaller;

protected:
    BattleManagerTest() {
        E().time().frameStep = 0.25f;
        config.SetEquipmentData(MakeTable({
            MakeRow(EquipmentType::Sword, 1, 2, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::Health, 50}, {StatsType::MeleeDamage, 3}}),
            MakeRow(EquipmentType::Mace, 1, 2, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::Health, 50}, {StatsType::MeleeDamage, 4}}),
            MakeRow(EquipmentType::Axe, 2, 2, {EquipmentSlot::ArmR, EquipmentSlot::ArmL}),
            MakeRow(EquipmentType::Torch, 1, 0),
            MakeRow(EquipmentType::EmptyHand, 1, 0),
            MakeRow(EquipmentType::EmptyBody, 1, 0, {EquipmentSlot::Body}),
        }));
        config.SetEmptyEquipmentSlotsId({{EquipmentSlot::ArmR, "EmptyHand_1"},
                                         {EquipmentSlot::ArmL, "EmptyHand_1"},
                                         {EquipmentSlot::Body, "EmptyBody_1"}});
        config.SetPlayerMeleeAttackDistance(2.0f);
        config.SetPlayerRangeAttackDistance(5.0f);
        config.SetPlayerSeeEnemyDistance(10.0f);
        save.LocationIndex = 2;
        save.StageIndex = 2;

        eng::Resources::RegisterTemplate("ProjectContext", eng::Template::Make("ProjectContext", [this] {
                                             auto* o = eng::Engine::Current().CreateObject("ProjectContext");
                                             o->AddComponent<eng::ProjectContext>();
                                             o->AddComponent<TestProjectInstaller>(this);
                                             return o;
                                         }));
        eng::Resources::RegisterTemplate("InitBootManager", eng::Template::Make("InitBootManager", [] {
                                             auto* o = eng::Engine::Current().CreateObject("InitBootManager");
                                             o->AddComponent<InitBootManager>();
                                             return o;
                                         }));
        eng::Resources::RegisterTemplate("UiElements/BattleTestHud", eng::Template::Make("BattleTestHud", [] {
                                             auto* o = eng::Engine::Current().CreateObject("BattleTestHud");
                                             o->AddComponent<BattleTestHudView>();
                                             return o;
                                         }));
        for (int n = 1; n <= 4; ++n)
            eng::Engine::RegisterScene(fmt::format("GameScene_{0}", n), [this] { BuildScene(); });
        enemies = {{Spawn(2) + glm::vec3(0, 0, 60)},  // entry 0: never registered
                   {Spawn(2) + glm::vec3(0, 0, 1)},   // stage 1, right beside stage 2's spawn
                   {Spawn(2) + glm::vec3(0, 0, 7), Spawn(2) + glm::vec3(0, 0, 4)},
                   {Spawn(3) + glm::vec3(0, 0, 3)}};
    }
    ~BattleManagerTest() override { engine.reset(); }

    void Boot() {
        E().Boot("GameScene_2");
        Bind();
    }
    // The current scene's services.
    void Bind() {
        eng::DiContainer* c = E().SceneContainer();
        battle = c->Resolve<BattleManager>();
        player = c->Resolve<PlayerController>();
        ui = c->Resolve<UiManager>();
    }

    void BuildScene() {
        ++scenesBuilt;
        eng::Engine& e = eng::Engine::Current();
        stageViews.clear();
        stageEnemies.assign(enemies.size(), {});
        SceneObjectsHolder::Settings settings;
        for (size_t s = 0; s < enemies.size(); ++s) {
            auto* viewObject = e.CreateObject(fmt::format("Stage{0}", s));
            auto* view = viewObject->AddComponent<LevelView>();
            view->LevelIndex = static_cast<int>(s);
            view->LevelPoints.SpawnPoint = &e.CreateObject("Spawn", &viewObject->transform())->transform();
            view->LevelPoints.SpawnPoint->SetPosition(Spawn(static_cast<int>(s)));
            view->LevelPoints.EndPoint = &e.CreateObject("End", &viewObject->transform())->transform();
            view->LevelPoints.EndPoint->SetPosition(End(static_cast<int>(s)));
            view->EnemiesParent = &e.CreateObject("Enemies", &viewObject->transform())->transform();
            for (size_t i = 0; i < enemies[s].size(); ++i) {
                EnemyView::Settings enemySettings;
                enemySettings.statsDictionary.Items().emplace_back(StatsType::Health, 10.0f);
                auto* o = e.CreateObject(fmt::format("Enemy{0}.{1}", s, i), view->EnemiesParent);
                o->transform().SetPosition(enemies[s][i]);
                stageEnemies[s].push_back(o->AddComponent<EnemyView>(enemySettings));
            }
            stageViews.push_back(view);
            settings.LocationLevelViews.push_back(view);
        }
        settings.PlayerView = e.CreateObject("Hero")->AddComponent<PlayerView>();
        auto* sceneHolder = e.CreateObject("SceneObjectsHolder")->AddComponent<SceneObjectsHolder>(settings);

        UiObjectsHolder::Settings uiSettings;
        uiSettings.HudTransform = &e.CreateObject("Hud")->transform();
        uiSettings.WindowTransform = &e.CreateObject("Window")->transform();
        auto* uiHolder = e.CreateObject("UiObjectsHolder")->AddComponent<UiObjectsHolder>(uiSettings);
        auto* cameraHolder =
            e.CreateObject("Cameras")->AddComponent<CameraManagerObjectsHolder>(nullptr, nullptr, nullptr);

        auto* context = e.CreateObject("SceneContext");
        context->AddComponent<eng::SceneContext>();
        auto* installer = context->AddComponent<TestSceneInstaller>();
        installer->sceneHolder = sceneHolder;
        installer->uiHolder = uiHolder;
        installer->cameraHolder = cameraHolder;
    }

    EnemyView* Enemy(int stage, int i) { return stageEnemies[static_cast<size_t>(stage)][static_cast<size_t>(i)]; }
    std::vector<WarriorState> StatesOf(int stage) {
        std::vector<WarriorState> states;
        for (EnemyView* enemy : stageEnemies[static_cast<size_t>(stage)]) states.push_back(enemy->CurrentState());
        return states;
    }
    std::string ActiveSceneName() { return E().GetActiveScene() ? E().GetActiveScene()->name : ""; }
    void StepUntilSceneIs(const std::string& name, int maxFrames = 20) {
        for (int i = 0; i < maxFrames && ActiveSceneName() != name; ++i) E().Step();
    }
    // Leaves the start-up pause as closing the inventory at the spawn point does.
    void StartStage() {
        battle->SetPause(PauseType::LevelEndReached, false);
        player->PlayerOnLevelPoint(false);
    }
    std::string ItemIn(EquipmentSlot slot) {
        auto* item = player->PlayerEquipments().Find(slot);
        return item && *item ? (*item)->Id() : "";
    }
    int ItemsInInventory() {
        int count = 0;
        for (auto& cell : player->InventoryEquipments()) count += cell ? 1 : 0;
        return count;
    }

    Config config;
    Timer timer;
    SaveManager saveManager;
    SaveGameModel save;
    // enemies[stage]: world positions of the stage view's enemies.
    std::vector<std::vector<glm::vec3>> enemies;
    std::vector<LevelView*> stageViews;
    std::vector<std::vector<EnemyView*>> stageEnemies;
    int scenesBuilt = 0;
    BattleManager* battle = nullptr;
    PlayerController* player = nullptr;
    UiManager* ui = nullptr;
};

void TestProjectInstaller::InstallBindings(eng::DiContainer& container) {
    container.BindInstance(&test->config);
    container.BindInstance(&test->timer);
    container.BindInstance(&test->saveManager);
    container.BindInstance(&test->save);
    auto* boot = container.Instantiate<InitBootManager>(eng::Resources::LoadTemplate("InitBootManager"));
    eng::Engine::Current().DontDestroyOnLoad(boot->gameObject());
    container.BindInstance(boot);
}

TEST_F(BattleManagerTest, StartUpShowsTheSavedStageAndStopsItsEnemiesBeforeTheyAct) {
    Boot();
    EXPECT_TRUE(battle->IsPaused());
    EXPECT_TRUE(battle->IsPausedByType(PauseType::LevelEndReached));
    EXPECT_EQ(player->CurrentState(), WarriorState::Stop);
    EXPECT_TRUE(Enemy(2, 0)->gameObject()->activeSelf());
    EXPECT_TRUE(Enemy(2, 1)->gameObject()->activeSelf());
    EXPECT_FALSE(Enemy(1, 0)->gameObject()->activeSelf());
    EXPECT_FALSE(Enemy(3, 0)->gameObject()->activeSelf());
    // Entry 0 is not registered, so the scene's own activity stands.
    EXPECT_TRUE(Enemy(0, 0)->gameObject()->activeSelf());
    EXPECT_EQ(Enemy(2, 0)->LocationIndex, 2);
    EXPECT_EQ(Enemy(3, 0)->LocationIndex, 3);

    // The stage's enemies start in the first frame and are stopped by its routines, before any
    // of them can reach the hero; the hero keeps its health.
    E().Step();
    EXPECT_EQ(StatesOf(2), (std::vector{WarriorState::Stop, WarriorState::Stop}));
    E().RunFrames(8);
    EXPECT_EQ(StatesOf(2), (std::vector{WarriorState::Stop, WarriorState::Stop}));
    EXPECT_FLOAT_EQ(player->CurrentHealth(), player->MaxHealth());
    // Enemies of other stages never started: with no health they are never targets, even the
    // one right beside the hero.
    float distance = 0.0f;
    EXPECT_EQ(battle->GetClosestEnemy(Spawn(2), distance), Enemy(2, 1));
    EXPECT_FLOAT_EQ(distance, 4.0f);
}

TEST_F(BattleManagerTest, PausesAddUpAndOnlyTheLastClearedFlagResumes) {
    Boot();
    E().Step();
    // The inventory opens while the level-end pause holds: nothing new happens.
    battle->SetPause(PauseType::InventoryOpen, true);
    StartStage();
    EXPECT_TRUE(battle->IsPaused());
    E().Step();
    EXPECT_EQ(player->CurrentState(), WarriorState::Stop);
    EXPECT_EQ(StatesOf(2), (std::vector{WarriorState::Stop, WarriorState::Stop}));

    // The last flag cleared resumes: the hero at once, the enemies one frame later.
    battle->SetPause(PauseType::InventoryOpen, false);
    EXPECT_FALSE(battle->IsPaused());
    EXPECT_EQ(player->CurrentState(), WarriorState::Idle);
    EXPECT_EQ(StatesOf(2), (std::vector{WarriorState::Stop, WarriorState::Stop}));
    E().Step();
    EXPECT_NE(Enemy(2, 0)->CurrentState(), WarriorState::Stop);
    EXPECT_NE(Enemy(2, 1)->CurrentState(), WarriorState::Stop);

    // A new pause stops the hero at once and the stage's enemies one frame later.
    battle->SetPause(PauseType::ChestOpen, true);
    EXPECT_EQ(player->CurrentState(), WarriorState::Stop);
    EXPECT_NE(Enemy(2, 0)->CurrentState(), WarriorState::Stop);
    E().Step();
    EXPECT_EQ(StatesOf(2), (std::vector{WarriorState::Stop, WarriorState::Stop}));
    EXPECT_TRUE(battle->IsPausedByType(PauseType::ChestOpen));
    EXPECT_FALSE(battle->IsPausedByType(PauseType::Tutor));
}

TEST_F(BattleManagerTest, ClearingAFlagThatWasNotSetStillSendsEveryoneToIdle) {
    Boot();
    E().Step();
    StartStage();
    E().RunFrames(2);
    // The hero has chosen its target and walks to it.
    ASSERT_EQ(player->CurrentState(), WarriorState::MoveToEnemy);
    Enemy(2, 0)->SwitchState(WarriorState::Stop);
    Enemy(2, 1)->SwitchState(WarriorState::Stop);

    battle->SetPause(PauseType::ChestOpen, false);
    EXPECT_FALSE(battle->IsPaused());
    EXPECT_EQ(player->CurrentState(), WarriorState::Idle);
    // One that dies before the routine runs is left as it is.
    Enemy(2, 1)->SetCurrentHealth(0.0f);
    EXPECT_EQ(Enemy(2, 0)->CurrentState(), WarriorState::Stop);
    E().Step();
    EXPECT_EQ(Enemy(2, 0)->CurrentState(), WarriorState::Idle);
    EXPECT_EQ(Enemy(2, 1)->CurrentState(), WarriorState::Stop);
}

TEST_F(BattleManagerTest, ADeadHeroStaysDeadWhenThePausesAreLifted) {
    Boot();
    StartStage();
    player->TakeDamage(1000.0f, true);
    // The death sets the level-end pause from inside the blow, so the hero passed through Stop.
    EXPECT_TRUE(battle->IsPausedByType(PauseType::LevelEndReached));
    EXPECT_EQ(player->CurrentState(), WarriorState::Dead);

    battle->SetPause(PauseType::LevelEndReached, false);
    EXPECT_FALSE(battle->IsPaused());
    EXPECT_EQ(player->CurrentState(), WarriorState::Dead);
    battle->SetPause(PauseType::ChestOpen, true);
    EXPECT_EQ(player->CurrentState(), WarriorState::Dead);
}

TEST_F(BattleManagerTest, TheHeroTargetsTheClosestLivingEnemyOfItsStage) {
    Boot();
    E().Step();
    // The closer of the stage's two enemies is dead.
    Enemy(2, 1)->SetCurrentHealth(0.0f);
    StartStage();
    E().RunFrames(2);
    EXPECT_EQ(player->CurrentAttackedTarget(), Enemy(2, 0));
    EXPECT_EQ(player->CurrentState(), WarriorState::MoveToEnemy);
}

TEST_F(BattleManagerTest, EnemyQueriesByDistance) {
    enemies = {
        {}, {}, {Spawn(2) + glm::vec3(3, 0, 0), Spawn(2) + glm::vec3(0, 0, 3), Spawn(2) + glm::vec3(0, 4, 0)}, {}};
    Boot();
    E().Step();
    float distance = 0.0f;
    // A tie keeps the one registered first.
    EXPECT_EQ(battle->GetClosestEnemy(Spawn(2), distance), Enemy(2, 0));
    EXPECT_FLOAT_EQ(distance, 3.0f);
    // Distances are 3D: the enemy 4 up counts at 4. Exactly the range is inside.
    EXPECT_EQ(battle->GetEnemiesInRange(Spawn(2), 3.0f), (std::vector{Enemy(2, 0), Enemy(2, 1)}));
    EXPECT_EQ(battle->GetEnemiesInRange(Spawn(2), 4.0f).size(), 3u);
    // Dead ones are still in range, but never the closest.
    for (int i = 0; i < 3; ++i) Enemy(2, i)->SetCurrentHealth(0.0f);
    EXPECT_EQ(battle->GetEnemiesInRange(Spawn(2), 4.0f).size(), 3u);
    EXPECT_EQ(battle->GetClosestEnemy(Spawn(2), distance), nullptr);
    EXPECT_EQ(distance, std::numeric_limits<float>::max());
    EXPECT_EQ(battle->GetTotalEnemies(), 3);
    EXPECT_EQ(battle->GetKilledEnemies(), 3);
}

TEST_F(BattleManagerTest, ProgressAlongTheStage) {
    Boot();
    struct Case {
        glm::vec3 hero;
        float progress;
    };
    for (const Case& c : {Case{Spawn(2), 0.0f}, Case{Spawn(2) + glm::vec3(0, 0, 10), 0.25f}, Case{End(2), 1.0f},
                          Case{Spawn(2) - glm::vec3(0, 0, 10), 0.0f}}) {
        player->PlayerView()->SetBodyPosition(c.hero);
        EXPECT_FLOAT_EQ(battle->GetLocationProgress(), c.progress) << c.hero.z;
    }
    // A stage whose spawn point is its end point is done, not a division by zero.
    stageViews[2]->LevelPoints.EndPoint->SetPosition(Spawn(2));
    player->PlayerView()->SetBodyPosition(Spawn(2));
    EXPECT_FLOAT_EQ(battle->GetLocationProgress(), 1.0f);
    player->PlayerView()->SetBodyPosition(Spawn(2) + glm::vec3(5, 0, 0));
    EXPECT_FLOAT_EQ(battle->GetLocationProgress(), 1.0f);
}

class BattleStageIndexTest : public BattleManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(BattleStageIndexTest, AStoredStageOutsideTheSceneListPlaysStageOne) {
    const int stored = GetParam();
    save.StageIndex = stored;
    Boot();
    // One line, although the hero's view, the stage's enemies and the progress all ask.
    E().RunFrames(2);
    battle->GetLocationProgress();
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         fmt::format("Stage index {0} is outside the scene's 3 stages; playing stage 1", stored)),
              1);
    EXPECT_EQ(save.StageIndex, 1);
    EXPECT_EQ(battle->CurrentLevelPoints(), &stageViews[1]->LevelPoints);
    // The hero stands at stage 1's spawn point, among stage 1's enemies.
    EXPECT_EQ(player->PlayerView()->BodyPosition(), Spawn(1));
    EXPECT_TRUE(Enemy(1, 0)->gameObject()->activeSelf());
    EXPECT_FALSE(Enemy(2, 0)->gameObject()->activeSelf());
}

// Entry 0 is never played; past the list's end there is no stage.
INSTANTIATE_TEST_SUITE_P(Stored, BattleStageIndexTest, ::testing::Values(0, 4, 9));

TEST_F(BattleManagerTest, RevivedEnemiesAreFreshCopiesStoppedAFrameLater) {
    // The scene's enemies are peasants with clubs; the template carries no stats of its own.
    eng::Resources::RegisterTemplate("Enemies/Peasant", eng::Template::Make("Peasant", [] {
                                         auto* o = eng::Engine::Current().CreateObject("Peasant");
                                         o->AddComponent<EnemyView>();
                                         return o;
                                     }));
    config.SetEnemiesPrefabs({{EnemyType::PeasantWithClub, eng::Resources::LoadTemplate("Enemies/Peasant")}});
    Boot();
    E().Step();
    StartStage();
    E().Step();
    eng::Ref<EnemyView> old(Enemy(2, 1));
    eng::Transform* parent = old->transform().parent();

    battle->ReviveEnemies(2);
    EXPECT_FALSE(old);
    // Both of the stage's enemies were replaced by copies under the same parent, in their order.
    std::vector<EnemyView*> copies;
    for (eng::Transform* child : parent->children())
        if (!child->gameObject()->IsDestroyed()) copies.push_back(child->gameObject()->GetComponent<EnemyView>());
    ASSERT_EQ(copies.size(), 2u);
    EnemyView* copy = copies[1];
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LocationIndex, 2);
    EXPECT_EQ(copy->transform().position(), Spawn(2) + glm::vec3(0, 0, 4));
    // The copy starts with the old stat table before the routine looks at its health.
    E().Step();
    EXPECT_FLOAT_EQ(copy->CurrentHealth(), 10.0f);
    EXPECT_EQ(copy->CurrentState(), WarriorState::Stop);
    float distance = 0.0f;
    EXPECT_EQ(battle->GetClosestEnemy(Spawn(2), distance), copy);
}

// Ends of a run: the item reset, every screen closed, every tween killed, a scene loaded.
class BattleRunEndTest : public BattleManagerTest {
protected:
    void PrepareRun() {
        Boot();
        E().Step();
        StartStage();
        player->SetEquipment(std::make_shared<EquipmentData>(EquipmentType::Axe, 2, 0), EquipmentSlot::ArmL);
        player->SetInventoryEquipment(std::make_shared<EquipmentData>(EquipmentType::Torch, 1, 0), 3);
        ui->ShowAdditional<BattleTestHudMediator>(UiElementType::Hud);
        ASSERT_EQ(ui->OpenedCount(), 1);
        eng::Tweens().To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 100.0f).SetId(&tweenTag);
    }
    void ExpectRunReset() {
        EXPECT_EQ(ItemIn(EquipmentSlot::ArmL), "Sword_1");
        EXPECT_EQ(ItemIn(EquipmentSlot::ArmR), "Mace_1");
        EXPECT_EQ(ItemsInInventory(), 0);
        EXPECT_EQ(save.PlayerEquipments.Find(EquipmentSlot::ArmL)->Id, "Sword_1");
        EXPECT_FALSE(save.InventoryEquipments[3].has_value());
        EXPECT_EQ(ui->OpenedCount(), 0);
        EXPECT_FALSE(eng::Tweens().IsTweening(&tweenTag));
    }
    int tweenTag = 0;
};

struct StageEndCase {
    int stage;
    int locationAfter;
    int stageAfter;
};

class BattleStageEndTest : public BattleRunEndTest, public ::testing::WithParamInterface<StageEndCase> {};

TEST_P(BattleStageEndTest, TheStageEndLoadsTheFirstLocationAndResetsTheRecordOnlyAfterTheLastStage) {
    const StageEndCase c = GetParam();
    save.StageIndex = c.stage;
    PrepareRun();
    player->LevelEndReachedHandler();
    ExpectRunReset();
    EXPECT_TRUE(battle->IsPausedByType(PauseType::LevelEndReached));
    EXPECT_EQ(save.LocationIndex, c.locationAfter);
    EXPECT_EQ(save.StageIndex, c.stageAfter);
    StepUntilSceneIs("GameScene_1");
    ASSERT_EQ(ActiveSceneName(), "GameScene_1");
    // The new scene plays the shared record's stage.
    Bind();
    EXPECT_EQ(battle->CurrentLevelPoints(), &stageViews[static_cast<size_t>(c.stageAfter)]->LevelPoints);
}

// Stage views 0 to 3: stage 3 is the scene's last.
INSTANTIATE_TEST_SUITE_P(Stages, BattleStageEndTest, ::testing::Values(StageEndCase{2, 2, 2}, StageEndCase{3, 1, 1}));

TEST_F(BattleRunEndTest, TheDelayedStopAfterAStageEndLooksAtStageOne) {
    save.StageIndex = 2;
    PrepareRun();
    E().Step();
    ASSERT_NE(Enemy(2, 0)->CurrentState(), WarriorState::Stop);
    player->LevelEndReachedHandler();
    E().Step();
    // Stage 2's enemies go on: the replacement record points the routine at stage 1.
    EXPECT_NE(Enemy(2, 0)->CurrentState(), WarriorState::Stop);
}

TEST_F(BattleRunEndTest, DeathReloadsTheSavedLocationTwoUnscaledSecondsAfterItsAnimation) {
    save.StageIndex = 3;
    PrepareRun();
    player->TakeDamage(1000.0f, true);
    EXPECT_TRUE(battle->IsPausedByType(PauseType::LevelEndReached));
    // Scaled time stands still: only unscaled time counts.
    E().time().timeScale = 0.0f;
    player->DieAnimationComplete();
    E().RunFrames(7);
    EXPECT_EQ(ItemIn(EquipmentSlot::ArmL), "Axe_2");
    EXPECT_EQ(ui->OpenedCount(), 1);
    EXPECT_TRUE(eng::Tweens().IsTweening(&tweenTag));
    E().Step();
    ExpectRunReset();
    // The same location and stage are played again.
    EXPECT_EQ(save.LocationIndex, 2);
    EXPECT_EQ(save.StageIndex, 3);
    E().time().timeScale = 1.0f;
    for (int i = 0; i < 20 && scenesBuilt == 1; ++i) E().Step();
    EXPECT_EQ(scenesBuilt, 2);
    EXPECT_EQ(ActiveSceneName(), "GameScene_2");
}

TEST_F(BattleRunEndTest, ADisposedManagerNoLongerEndsTheRun) {
    PrepareRun();
    battle->Dispose();
    battle->Dispose();
    player->LevelEndReachedHandler();
    EXPECT_EQ(ItemIn(EquipmentSlot::ArmL), "Axe_2");
    EXPECT_EQ(ui->OpenedCount(), 1);
    E().RunFrames(6);
    EXPECT_EQ(scenesBuilt, 1);
}

// Start-up opens the inventory HUD and, unless a tutorial is pending (-1), the inventory itself.
class BattleStartScreensTest : public HeroTest, public ::testing::WithParamInterface<int> {};

TEST_P(BattleStartScreensTest, StartUpOpensTheInventoryUnlessATutorialIsPending) {
    save.TutorialStepIndex = GetParam();
    Start();
    UiManager* ui = scope.Resolve<UiManager>();
    EquipmentHudMediator* hud = ui->GetHud<EquipmentHudMediator>();
    ASSERT_NE(hud, nullptr);
    const bool tutorialPending = GetParam() == -1;
    EXPECT_EQ(hud->IsClosed(), tutorialPending);
    EXPECT_EQ(battle->IsPausedByType(PauseType::InventoryOpen), !tutorialPending);
    EXPECT_TRUE(battle->IsPausedByType(PauseType::LevelEndReached));
}

INSTANTIATE_TEST_SUITE_P(TutorialStep, BattleStartScreensTest, ::testing::Values(-1, -2, 0));

}  // namespace
