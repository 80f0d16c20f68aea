#pragma once

#include "BattleField/EnemyView.h"
#include "BattleField/FlyDamageInfo.h"
#include "BattleField/LevelView.h"
#include "Config/Config.h"
#include "GameCore/Player/FarWeaponItem.h"
#include "GameCore/Player/PlayerAnimationEventsListener.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Managers/BattleManager.h"
#include "Managers/CameraManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/CameraManagerObjectsHolder.h"
#include "System/ComponentPoolFactory.h"
#include "System/InitBootManager.h"
#include "System/SaveManager.h"
#include "System/SceneObjectsHolder.h"
#include "System/Timer.h"
#include "Managers/InputManager.h"
#include "UI/MVP/UiManager.h"
#include "content/EquipmentHudTemplate.h"
#include "content/MainHudTemplate.h"
#include "content/WindowTemplates.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "engine/animation/Animator.h"
#include "engine/core/Template.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputDevice.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/EquipmentRows.h"
#include "support/ItemVisuals.h"
#include "support/ScopedPrefs.h"

#include <memory>
#include <string>
#include <vector>

// Drives the Timer from the engine's callbacks, as the boot object does in the game.
struct HeroTimerDriver : eng::Component {
    explicit HeroTimerDriver(Timer* t) : timer(t) {}
    void OnUpdate() override { timer->Update(); }
    void OnLateUpdate() override { timer->LateUpdate(); }
    void OnFixedUpdate() override { timer->FixedUpdate(); }
    Timer* timer;
};

// A game scene around the hero: the hero's object (view, "Animators/Hero" animator with its
// clip-event relay, agent), its far body with the three item holders, first-person hands (under a
// sway object) with their sprites and weapon holders, facing and back light; an item template
// "Item_<id>" for every row (a root with a child "Part" and a grandchild "Detail"); stage 1 with
// its spawn point at the origin and its end point 50 ahead; and the scope's services as the scene
// installer binds them, the hero's model first. Enemies are put on stage 2, which is never played:
// they stay inactive and never start, so they keep still and have the health the test gives them,
// while the battle service still offers them as targets.
//
// Distances: melee M = 2, ranged R = 8, sight S = 12. The hero's agent does not walk unless a test
// gives it speed, so that distances stay where the test puts them.
class HeroTest : public EngineTest {
protected:
    static constexpr float M = 2.0f;
    static constexpr float R = 8.0f;
    static constexpr float S = 12.0f;

    HeroTest() {
        eng::InstallInput(E());
        config.SetEquipmentData(MakeTable({
            MakeRow(EquipmentType::EmptyHand, 1, 0, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::MeleeDamage, 2}}),
            MakeRow(EquipmentType::EmptyBody, 1, 0, {EquipmentSlot::Body}, {{StatsType::Health, 100}}),
            MakeRow(EquipmentType::Sword, 1, 2, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::MeleeDamage, 5}}),
            MakeRow(EquipmentType::Sword, 2, 3, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::MeleeDamage, 9}}),
            MakeRow(EquipmentType::Mace, 1, 2, {EquipmentSlot::ArmR, EquipmentSlot::ArmL},
                    {{StatsType::MeleeDamage, 4}}),
            MakeRow(EquipmentType::Torch, 1, 0, {EquipmentSlot::ArmL}, {{StatsType::RangeDamage, 3}}),
            // Just too little to shoot with.
            MakeRow(EquipmentType::Torch, 2, 0, {EquipmentSlot::ArmL}, {{StatsType::RangeDamage, 0.001f}}),
            MakeRow(EquipmentType::BodyArmor, 1, 2, {EquipmentSlot::Body},
                    {{StatsType::Health, 150}, {StatsType::Armor, 3}}),
            MakeRow(EquipmentType::BodyArmor, 2, 3, {EquipmentSlot::Body},
                    {{StatsType::Health, 200}, {StatsType::Armor, 5}}),
            MakeRow(EquipmentType::BodyArmor, 3, 3, {EquipmentSlot::Body},
                    {{StatsType::Health, 200}, {StatsType::Armor, 7.5f}}),
            MakeRow(EquipmentType::BodyArmor, 4, 0, {EquipmentSlot::Body},
                    {{StatsType::Health, 200}, {StatsType::Armor, 20}}),
        }));
        // Icons, so that the inventory HUD the battle shows finds one for every item.
        for (const auto& [id, row] : config.EquipmentData()) eng::Resources::RegisterSprite("UiEquipmentIcons/" + id);
        config.SetEmptyEquipmentSlotsId({{EquipmentSlot::ArmR, "EmptyHand_1"},
                                         {EquipmentSlot::ArmL, "EmptyHand_1"},
                                         {EquipmentSlot::Body, "EmptyBody_1"}});
        itemTemplates = GiveItemVisuals(config);
        playerCharacterLayer = eng::Layers::Register(PlayerView::PLAYER_CHARACTER_LAYER);
        config.SetPlayerMeleeAttackDistance(M);
        config.SetPlayerRangeAttackDistance(R);
        config.SetPlayerSeeEnemyDistance(S);
        project.BindInstance(&config);
        eng::DiContainer::SetProject(&project);

        // A new record's items.
        save.PlayerEquipments.Set(EquipmentSlot::ArmL, EquipmentSaveData("Sword_1", 0));
        save.PlayerEquipments.Set(EquipmentSlot::ArmR, EquipmentSaveData("Mace_1", 0));
        // A record whose tutorial is still to start: the battle shows the inventory HUD but does
        // not open the inventory, so no inventory pause stands in the way of the hero's tests.
        save.TutorialStepIndex = -1;
        RegisterEquipmentHudTemplate();
        RegisterMainHudTemplate();
        RegisterWindowTemplates();

        BuildScene();
    }

    ~HeroTest() override {
        scope.End();
        // The hero's view disposes the model on destruction: the scope's instances must outlive it.
        engine.reset();
        eng::DiContainer::SetProject(nullptr);
    }

    void BuildScene() {
        E().CreateObject("TimerDriver")->AddComponent<HeroTimerDriver>(&timer);

        heroObject = E().CreateObject("Hero");
        // Inactive while it is put together, so that the animator loads its controller on creation.
        heroObject->SetActive(false);
        animator = heroObject->AddComponent<eng::Animator>();
        animator->controllerPath = "Animators/Hero";
        listener = heroObject->AddComponent<PlayerAnimationEventsListener>();
        agent = heroObject->AddComponent<eng::NavMeshAgent>();
        agent->speed = 0.0f;
        farBody = E().CreateObject("FarBody", &heroObject->transform());
        farHead = E().CreateObject("Head", &farBody->transform());
        farLeftHand = E().CreateObject("LeftHandEquip", &farBody->transform());
        farRightHand = E().CreateObject("RightHandEquip", &farBody->transform());
        handsSway = E().CreateObject("HandsSway", &heroObject->transform());
        hands = E().CreateObject("NearHands", &handsSway->transform());
        leftHand = E().CreateObject("LeftHand", &hands->transform());
        rightHand = E().CreateObject("RightHand", &hands->transform());
        leftHandSprite = leftHand->AddComponent<eng::SpriteRenderer>();
        rightHandSprite = rightHand->AddComponent<eng::SpriteRenderer>();
        nearLeftWeapon = E().CreateObject("LeftWeapon", &leftHand->transform());
        nearRightWeapon = E().CreateObject("RightWeapon", &rightHand->transform());
        facing = E().CreateObject("NearCameraFollow", &heroObject->transform());
        backLight = E().CreateObject("BackLight", &heroObject->transform());
        backLight->AddComponent<eng::SpriteRenderer>()->color.a = 0.0f;
        backLight->SetActive(false);

        PlayerView::Settings settings;
        settings.bodyTransform = &farBody->transform();
        settings.animator = animator;
        settings.playerAnimationEventsListener = listener;
        settings.navMeshAgent = agent;
        settings.nearHandsHolderTransform = &hands->transform();
        settings.headEquipHolder = &farHead->transform();
        settings.leftHandEquipHolder = &farLeftHand->transform();
        settings.rightHandEquipHolder = &farRightHand->transform();
        settings.nearLeftHandWeaponHolder = &nearLeftWeapon->transform();
        settings.nearRightHandWeaponHolder = &nearRightWeapon->transform();
        settings.nearLeftHandSprite = leftHandSprite;
        settings.nearRightHandSprite = rightHandSprite;
        settings.nearLeftHandHolder = &leftHand->transform();
        settings.nearRightHandHolder = &rightHand->transform();
        settings.nearCameraFollowTransform = &facing->transform();
        settings.equipModeBackLight = &backLight->transform();
        view = heroObject->AddComponent<PlayerView>(settings);
        heroObject->SetActive(true);

        auto* stage1 = E().CreateObject("Stage1")->AddComponent<LevelView>();
        stage1->LevelIndex = 1;
        spawnPoint = E().CreateObject("Spawn", &stage1->transform());
        endPoint = E().CreateObject("End", &stage1->transform());
        endPoint->transform().SetPosition({0.0f, 0.0f, 50.0f});
        stage1->LevelPoints.SpawnPoint = &spawnPoint->transform();
        stage1->LevelPoints.EndPoint = &endPoint->transform();
        stage1->EnemiesParent = &E().CreateObject("Enemies1", &stage1->transform())->transform();

        auto* stage2 = E().CreateObject("Stage2")->AddComponent<LevelView>();
        stage2->LevelIndex = 2;
        stage2->EnemiesParent = &E().CreateObject("Enemies2", &stage2->transform())->transform();
        benchedEnemies = stage2->EnemiesParent;

        damageNumberTemplate = eng::Template::Make("DamageNumber", [] {
            auto* o = eng::Engine::Current().CreateObject("DamageNumber");
            auto* label = o->AddComponent<eng::Text>();
            o->AddComponent<FlyDamageInfo>(label);
            return o;
        });
        ComponentPoolFactory::Settings poolSettings;
        poolSettings.prefab = damageNumberTemplate.get();
        poolSettings.content = &E().CreateObject("DamageNumbers")->transform();
        damageNumbers = E().CreateObject("DamageNumberPool")->AddComponent<ComponentPoolFactory>(poolSettings);

        SceneObjectsHolder::Settings holderSettings;
        holderSettings.PlayerView = view;
        holderSettings.DamageFlyInfoPool = damageNumbers;
        holderSettings.LocationLevelViews = {nullptr, stage1, stage2};
        holder = E().CreateObject("SceneObjectsHolder")->AddComponent<SceneObjectsHolder>(holderSettings);
        cameraHolder = E().CreateObject("CameraHolder")->AddComponent<CameraManagerObjectsHolder>();
        uiHolder = E().CreateObject("UiHolder")->AddComponent<UiObjectsHolder>();
        // Kept inactive: the tests drive the Timer themselves and load no scenes.
        eng::SceneObject* bootObject = E().CreateObject("Boot");
        bootObject->SetActive(false);
        boot = bootObject->AddComponent<InitBootManager>();
    }

    // An enemy standing at position with the given health (and armour, through its stat table).
    EnemyView* AddEnemy(const glm::vec3& position, float health) {
        eng::SceneObject* o = E().CreateObject("Enemy" + std::to_string(enemies.size()), benchedEnemies);
        o->transform().SetPosition(position);
        auto* enemy = o->AddComponent<EnemyView>();
        enemy->SetCurrentHealth(health);
        enemies.push_back(enemy);
        return enemy;
    }

    // Binds the scope as the game scene's installer does and starts it: the hero is initialized
    // first, then the battle service, which sets the level-end pause (the hero stands in Stop).
    void Start() {
        scope.BindInstance(&save);
        scope.BindInstance(&timer);
        scope.BindInstance(&saveManager);
        scope.BindInstance(holder);
        scope.BindNew<UiManager>(uiHolder);
        scope.BindNew<InputManager>();
        scope.BindInstance(boot);
        scope.BindNew<PlayerController>(view).AlsoAs<IDamagable>();
        scope.BindNew<BattleManager>();
        scope.BindNew<CameraManager>(cameraHolder);
        scope.InjectGameObject(heroObject);
        scope.Start();
        hero = scope.Resolve<PlayerController>();
        battle = scope.Resolve<BattleManager>();
        camera = scope.Resolve<CameraManager>();
    }

    // The battle's first unpause (closing the inventory at the stage point) sends the hero to Idle.
    void Resume() {
        hero->PlayerOnLevelPoint(false);
        battle->SetPause(PauseType::LevelEndReached, false);
    }

    // One engine frame (input, physics steps, the Timer's tick, agents, animation).
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) E().Step();
    }

    std::vector<std::string> Infos() const { return log.Texts(eng::LogLevel::Info); }
    std::vector<std::string> Errors() const { return log.Texts(eng::LogLevel::Error); }

    // Declared before the scopes, so that they outlive the services the scopes free.
    ScopedPrefs prefs;
    Config config;
    std::vector<std::shared_ptr<eng::Template>> itemTemplates;  // the config's item visuals
    int playerCharacterLayer = -1;
    SaveGameModel save;
    Timer timer;
    SaveManager saveManager;
    eng::DiContainer project;
    eng::DiContainer scope{&project};

    eng::SceneObject* heroObject = nullptr;
    eng::Animator* animator = nullptr;
    PlayerAnimationEventsListener* listener = nullptr;
    eng::NavMeshAgent* agent = nullptr;
    eng::SceneObject* farBody = nullptr;
    eng::SceneObject* farHead = nullptr;
    eng::SceneObject* farLeftHand = nullptr;
    eng::SceneObject* farRightHand = nullptr;
    eng::SceneObject* handsSway = nullptr;
    eng::SceneObject* hands = nullptr;
    eng::SceneObject* leftHand = nullptr;
    eng::SceneObject* rightHand = nullptr;
    eng::SpriteRenderer* leftHandSprite = nullptr;
    eng::SpriteRenderer* rightHandSprite = nullptr;
    eng::SceneObject* nearLeftWeapon = nullptr;
    eng::SceneObject* nearRightWeapon = nullptr;
    eng::SceneObject* facing = nullptr;
    eng::SceneObject* backLight = nullptr;
    PlayerView* view = nullptr;
    eng::SceneObject* spawnPoint = nullptr;
    eng::SceneObject* endPoint = nullptr;
    eng::Transform* benchedEnemies = nullptr;
    SceneObjectsHolder* holder = nullptr;
    CameraManagerObjectsHolder* cameraHolder = nullptr;
    InitBootManager* boot = nullptr;
    std::shared_ptr<eng::Template> damageNumberTemplate;
    ComponentPoolFactory* damageNumbers = nullptr;
    UiObjectsHolder* uiHolder = nullptr;
    std::vector<EnemyView*> enemies;

    PlayerController* hero = nullptr;
    BattleManager* battle = nullptr;
    CameraManager* camera = nullptr;
};
