#pragma once

#include "BattleField/EnemyView.h"
#include "BattleField/LevelView.h"
#include "BattleField/TutorEnemyView.h"
#include "BattleField/StaticDropItems/BarrelDropLoot.h"
#include "BattleField/StaticDropItems/BarrelTutorDropLoot.h"
#include "BattleField/StaticDropItems/ChestDropLoot.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Installers/GameSceneInstaller.h"
#include "Managers/BattleManager.h"
#include "Managers/InputManager.h"
#include "Managers/LootManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/InitBootManager.h"
#include "System/SaveManager.h"
#include "System/SceneObjectsHolder.h"
#include "System/Timer.h"
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/Huds/EquipmentHud/EquipmentHudView.h"
#include "UI/Huds/MainHud/MainHudMediator.h"
#include "UI/MVP/UiManager.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "content/EquipmentHudTemplate.h"
#include "content/LootTemplates.h"
#include "content/MainHudTemplate.h"
#include "content/SceneParts.h"
#include "content/TutorTemplates.h"
#include "content/WindowTemplates.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Layers.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "support/EquipmentRows.h"
#include "support/ItemVisuals.h"
#include "support/ScopedPrefs.h"
#include "support/UiFixture.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class LootSceneTest;

namespace lootscene {

// Drives the frame-tick hub from the engine's callbacks, as the boot object does in the game.
struct TimerDriver : eng::Component {
    explicit TimerDriver(Timer* t) : timer(t) {}
    void OnUpdate() override { timer->Update(); }
    void OnLateUpdate() override { timer->LateUpdate(); }
    void OnFixedUpdate() override { timer->FixedUpdate(); }
    Timer* timer;
};

// The project scope: the test's configuration, hub, record and save service, and a boot object
// kept inactive (it loads nothing and leaves the tutorial step alone).
struct ProjectInstaller : eng::MonoInstaller {
    explicit ProjectInstaller(LootSceneTest* t) : test(t) {}
    void InstallBindings(eng::DiContainer& container) override;
    LootSceneTest* test;
};

}  // namespace lootscene

// A game scene booted through the scopes as the game boots one, with the shipped screens, loot
// templates, canvas, camera rig and hero (plain visuals for every item), the real scene installer, and stage views 0 to 3
// (stage s from s = 1 starts at z = 100 (s - 1) and ends 40 further; view 0 lies at z = -100).
// Drop objects are placed from the shipped templates with Place before Boot. The hero does not
// walk unless a test gives its agent speed. Frames are 1/64 s.
//
// Rows: Axe_1, Sword_1, Mace_1 and BodyArmor_1 merge at 2, Sword_2 and Axe_2 at 3; Torch_1 cannot merge
// (a special item). The drop table, for location 1: stage 1 Ordinary Axe_1 and Torch_1, Rare
// Sword_2; stage 2 Ordinary Mace_1.
class LootSceneTest : public UiTest {
    friend struct lootscene::ProjectInstaller;

protected:
    static constexpr const char* SCENE = "LootScene";
    static constexpr float FRAME = 1.0f / 64.0f;

    struct Drop {
        std::string templatePath;
        int stage = 1;
        glm::vec3 position{0.0f};
        glm::vec3 scale{1.0f};
        bool active = true;
    };

    LootSceneTest() {
        E().time().frameStep = FRAME;
        config.SetEquipmentData(MakeTable({
            MakeRow(EquipmentType::EmptyHand, 1, 0, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::MeleeDamage, 1}}),
            MakeRow(EquipmentType::EmptyBody, 1, 0, {EquipmentSlot::Body}, {{StatsType::Health, 100}}),
            MakeRow(EquipmentType::Sword, 1, 2, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::MeleeDamage, 5}}),
            MakeRow(EquipmentType::Sword, 2, 3, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::MeleeDamage, 9}}),
            MakeRow(EquipmentType::Mace, 1, 2, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::MeleeDamage, 4}}),
            MakeRow(EquipmentType::Axe, 1, 2, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::MeleeDamage, 6}}),
            MakeRow(EquipmentType::Axe, 2, 3, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::MeleeDamage, 10}}),
            MakeRow(EquipmentType::Torch, 1, 0, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::RangeDamage, 2}}),
            MakeRow(EquipmentType::BodyArmor, 1, 2, {EquipmentSlot::Body}, {{StatsType::Health, 50}}),
        }));
        config.SetEmptyEquipmentSlotsId({{EquipmentSlot::ArmR, "EmptyHand_1"},
                                         {EquipmentSlot::ArmL, "EmptyHand_1"},
                                         {EquipmentSlot::Body, "EmptyBody_1"}});
        config.SetPlayerMeleeAttackDistance(2.0f);
        config.SetPlayerRangeAttackDistance(8.0f);
        config.SetPlayerSeeEnemyDistance(12.0f);
        for (const auto& [id, row] : config.EquipmentData()) eng::Resources::RegisterSprite("UiEquipmentIcons/" + id);
        ConfigMap<int, const eng::Sprite*> backgrounds;
        for (int key : {-1, 1, 2}) {
            const std::string path = fmt::format("WorldBg/{0}", key);
            eng::Resources::RegisterSprite(path);
            backgrounds.emplace(key, eng::Resources::LoadSprite(path));
        }
        config.SetEquipmentLevelToWorldItemBGSpriteMap(std::move(backgrounds));
        itemTemplates = GiveItemVisuals(config);
        eng::Layers::Register(PlayerView::PLAYER_CHARACTER_LAYER);
        config.SetLevelDropData({{1, 1, PoolType::Ordinary, EquipmentType::Axe, 1},
                                 {1, 1, PoolType::Ordinary, EquipmentType::Torch, 1},
                                 {1, 1, PoolType::Rare, EquipmentType::Sword, 2},
                                 {1, 2, PoolType::Ordinary, EquipmentType::Mace, 1}});

        save.PlayerEquipments.Set(EquipmentSlot::ArmL, EquipmentSaveData("Sword_1", 0));
        save.PlayerEquipments.Set(EquipmentSlot::ArmR, EquipmentSaveData("Mace_1", 0));

        RegisterEquipmentHudTemplate();
        RegisterMainHudTemplate();
        RegisterLootTemplates();
        RegisterWindowTemplates();
        RegisterTutorTemplates();
        eng::Resources::RegisterTemplate("ProjectContext", eng::Template::Make("ProjectContext", [this] {
                                             auto* o = eng::Engine::Current().CreateObject("ProjectContext");
                                             o->AddComponent<eng::ProjectContext>();
                                             o->AddComponent<lootscene::ProjectInstaller>(this);
                                             return o;
                                         }));
        eng::Engine::RegisterScene(SCENE, [this] { BuildScene(); });
    }

    ~LootSceneTest() override {
        engine.reset();
        eng::SetCurrentRandom(nullptr);
    }

    // Adds an enemy (10 health, the loot icons of the shipped content) to the scene to be booted;
    // returns its index in `enemyObjects`.
    int PlaceEnemy(int stage, glm::vec3 position, bool tutor = false) {
        enemies.push_back({stage, position, tutor});
        return static_cast<int>(enemies.size()) - 1;
    }
    template <class T = EnemyView>
    T* Enemy(int index) const {
        return enemyObjects[static_cast<std::size_t>(index)]->GetComponent<T>();
    }

    // Adds a drop object to the scene to be booted; returns its index in `drops` and `placedObjects`.
    int Place(const std::string& templatePath, int stage, glm::vec3 position) {
        drops.push_back({templatePath, stage, position});
        return static_cast<int>(drops.size()) - 1;
    }

    // Boots the scene and lets the start-up screens settle: the inventory shows (unless a tutorial
    // is pending) under the level-end pause.
    void Boot() {
        E().Boot(SCENE);
        eng::DiContainer* c = E().SceneContainer();
        ui = c->Resolve<UiManager>();
        input = c->Resolve<InputManager>();
        hero = c->Resolve<PlayerController>();
        battle = c->Resolve<BattleManager>();
        loot = c->Resolve<LootManager>();
        inventoryHud = ui->GetHud<EquipmentHudMediator>();
        mainHud = ui->GetHud<MainHudMediator>();
        heroAgent()->speed = 0.0f;
        Frame(32);
    }
    eng::NavMeshAgent* heroAgent() const { return heroView->gameObject()->GetComponent<eng::NavMeshAgent>(); }

    // Closes the inventory with its button, as the player starts the stage, and lets its slide end.
    void CloseInventory() {
        eng::Button* chest = E().FindObjectsOfType<EquipmentHudView>().front()->OpenCloseButton();
        chest->OnPointerClick(eng::PointerEventData{});
        Frame(32);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) E().Step();
    }
    void Run(float seconds) { Frame(static_cast<int>(seconds / FRAME + 0.5f)); }
    // Steps until the condition holds (at most `seconds`); the game time it took.
    float RunUntil(const std::function<bool()>& condition, float seconds = 10.0f) {
        const double start = E().time().time;
        for (int i = 0; i < static_cast<int>(seconds / FRAME) && !condition(); ++i) E().Step();
        return static_cast<float>(E().time().time - start);
    }

    // Where the world camera shows a world point, in screen pixels.
    glm::vec2 OnScreen(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    // A press on the screen where the world camera shows a drop object's middle.
    void TapAt(const glm::vec3& world) { input->OnInputDown.Raise(OnScreen(world)); }
    void Tap(StaticDropObjectBase* drop) { TapAt(drop->transform().position() + glm::vec3(0.0f, 0.7f, 0.0f)); }

    template <class T>
    T* Placed(int index) const {
        return placedObjects[static_cast<std::size_t>(index)]->GetComponent<T>();
    }
    int InventoryCount() const {
        int count = 0;
        for (const auto& cell : hero->InventoryEquipments()) count += cell ? 1 : 0;
        return count;
    }
    std::vector<std::string> InventoryIds() const {
        std::vector<std::string> ids;
        for (const auto& cell : hero->InventoryEquipments())
            if (cell) ids.push_back(cell->Id());
        return ids;
    }
    void FillInventory() {
        for (int i = 0; i < SaveGameModel::InventoryCapacity; ++i)
            hero->SetInventoryEquipment(std::make_shared<EquipmentData>("BodyArmor_1", 0), i);
    }
    // Uses a generator seeded so that its first whole number in [0, 100) passes the test.
    void SeedFirstPercent(const std::function<bool(int)>& test) {
        for (uint32_t seed = 1;; ++seed) {
            eng::Random r(seed);
            if (test(r.Range(0, 100))) {
                random.Seed(seed);
                eng::SetCurrentRandom(&random);
                return;
            }
        }
    }
    std::vector<std::string> Errors() const { return log.Texts(eng::LogLevel::Error); }

    ScopedPrefs prefs;
    Config config;
    SaveGameModel save;
    Timer timer;
    SaveManager saveManager;
    eng::Random random;
    std::vector<std::shared_ptr<eng::Template>> itemTemplates;  // the config's item visuals
    std::vector<Drop> drops;
    struct EnemySpec {
        int stage;
        glm::vec3 position;
        bool tutor;
    };
    std::vector<EnemySpec> enemies;

    // Made by the scene builder.
    std::vector<LevelView*> stageViews;
    std::vector<eng::SceneObject*> placedObjects;  // in the order of `drops`
    std::vector<eng::SceneObject*> enemyObjects;   // in the order of `enemies`
    PlayerView* heroView = nullptr;
    eng::Camera* camera = nullptr;

    // The scene's services, after Boot.
    UiManager* ui = nullptr;
    InputManager* input = nullptr;
    PlayerController* hero = nullptr;
    BattleManager* battle = nullptr;
    LootManager* loot = nullptr;
    EquipmentHudMediator* inventoryHud = nullptr;
    MainHudMediator* mainHud = nullptr;

private:
    void BuildScene() {
        eng::Engine& e = eng::Engine::Current();
        UiObjectsHolder* uiHolder = BuildSceneUi();
        CameraRig rig = BuildCameraRig();
        camera = rig.camera;
        heroView = BuildHero();

        SceneObjectsHolder::Settings scene;
        scene.UiCanvas = uiHolder->Canvas();
        scene.Camera = rig.camera;
        scene.PlayerView = heroView;
        scene.UiCoinsIconPrefab = eng::Resources::LoadTemplate(LOOT_COINS_ICON_UI_TEMPLATE_PATH);
        stageViews.clear();
        for (int s = 0; s <= 3; ++s) {
            auto* stageObject = e.CreateObject(fmt::format("Stage{0}", s));
            auto* view = stageObject->AddComponent<LevelView>();
            view->LevelIndex = s;
            const float z = s == 0 ? -100.0f : 100.0f * static_cast<float>(s - 1);
            auto* spawn = e.CreateObject("SpawnPoint", &stageObject->transform());
            spawn->transform().SetPosition({0.0f, 0.0f, z});
            auto* end = e.CreateObject("EndPoint", &stageObject->transform());
            end->transform().SetPosition({0.0f, 0.0f, z + 40.0f});
            view->LevelPoints.SpawnPoint = &spawn->transform();
            view->LevelPoints.EndPoint = &end->transform();
            view->EnemiesParent = &e.CreateObject("Enemies", &stageObject->transform())->transform();
            view->DropObjects = &e.CreateObject("DropObjects", &stageObject->transform())->transform();
            stageViews.push_back(view);
            scene.LocationLevelViews.push_back(view);
        }
        placedObjects.clear();
        for (const Drop& drop : drops) {
            eng::SceneObject* o =
                e.Instantiate(eng::Resources::LoadTemplate(drop.templatePath), drop.position,
                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f), stageViews[static_cast<std::size_t>(drop.stage)]->DropObjects);
            o->transform().SetLocalScale(drop.scale);
            o->SetActive(drop.active);
            placedObjects.push_back(o);
        }
        enemyObjects.clear();
        for (const EnemySpec& spec : enemies) {
            EnemyView::Settings settings;
            settings.statsDictionary.Items().emplace_back(StatsType::Health, 10.0f);
            settings.lootDropIconPrefab = eng::Resources::LoadTemplate(LOOT_DROP_ICON_UI_TEMPLATE_PATH);
            settings.lootDropIconWorldPrefab = eng::Resources::LoadTemplate(LOOT_DROP_ICON_TEMPLATE_PATH);
            auto* o = e.CreateObject(fmt::format("Enemy{0}", enemyObjects.size()),
                                     stageViews[static_cast<std::size_t>(spec.stage)]->EnemiesParent);
            o->transform().SetPosition(spec.position);
            if (spec.tutor)
                o->AddComponent<TutorEnemyView>(std::move(settings));
            else
                o->AddComponent<EnemyView>(std::move(settings));
            enemyObjects.push_back(o);
        }
        auto* sceneHolder = e.CreateObject("SceneObjectsHolder")->AddComponent<SceneObjectsHolder>(scene);
        auto* context = e.CreateObject("SceneContext");
        context->AddComponent<eng::SceneContext>();
        context->AddComponent<GameSceneInstaller>(GameSceneInstaller::Settings{uiHolder, sceneHolder, rig.holder});
    }
};

inline void lootscene::ProjectInstaller::InstallBindings(eng::DiContainer& container) {
    container.BindInstance(&test->config);
    container.BindInstance(&test->timer);
    container.BindInstance(&test->saveManager);
    container.BindInstance(&test->save);
    eng::SceneObject* driver = eng::Engine::Current().CreateObject("TimerDriver");
    driver->AddComponent<TimerDriver>(&test->timer);
    eng::Engine::Current().DontDestroyOnLoad(driver);
    eng::SceneObject* bootObject = eng::Engine::Current().CreateObject("Boot");
    bootObject->SetActive(false);
    eng::Engine::Current().DontDestroyOnLoad(bootObject);
    container.BindInstance(bootObject->AddComponent<InitBootManager>());
}
