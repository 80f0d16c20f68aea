#pragma once

#include "BattleField/EnemyView.h"
#include "BattleField/LevelView.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Managers/BattleManager.h"
#include "Managers/CameraManager.h"
#include "Managers/InputManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/CameraManagerObjectsHolder.h"
#include "System/InitBootManager.h"
#include "System/SaveManager.h"
#include "System/SceneObjectsHolder.h"
#include "System/Timer.h"
#include "UI/Custom/PlayerEquipmentSlotView.h"
#include "UI/Custom/PlayerInventorySlotView.h"
#include "UI/Custom/SellEquipmentSlot.h"
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/Huds/EquipmentHud/EquipmentHudView.h"
#include "UI/MVP/UiManager.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "content/EquipmentHudTemplate.h"
#include "content/LootTemplates.h"
#include "content/MainHudTemplate.h"
#include "content/WindowTemplates.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "support/EquipmentRows.h"
#include "support/ScopedPrefs.h"
#include "support/UiFixture.h"

#include <memory>
#include <string>

// A game scene around the inventory screen: the real hero model (without visuals), battle, camera,
// pointer and screen services in the scene installer's order, a UI canvas with the Hud layer, and
// stage 1 with one enemy. The hero starts with Mace_1 in the right arm and Sword_1 in the left, an
// empty inventory, standing at the stage point under the level-end pause. Frames are 0.125 s, so
// a 0.35 s slide ends in the third.
//
// Rows: Sword_1/Sword_2 and Mace_1 merge at 3, Torch_1 at 2 into Torch_2 (left arm only, no
// merge), Axe_1 at 2 with no Axe_2 row, BodyArmor_1 (body) does not merge. Power score is ten
// times the level.
class EquipmentHudTest : public UiTest {
protected:
    using Slot = EquipmentSlot;

    EquipmentHudTest() {
        E().time().frameStep = 0.125f;
        config.SetEquipmentData(MakeTable({
            MakeRow(EquipmentType::EmptyHand, 1, 0, {Slot::ArmR, Slot::ArmL}, {{StatsType::MeleeDamage, 1}}),
            MakeRow(EquipmentType::EmptyBody, 1, 0, {Slot::Body}, {{StatsType::Health, 100}}),
            MakeRow(EquipmentType::Sword, 1, 3, {Slot::ArmR, Slot::ArmL}, {{StatsType::MeleeDamage, 5}}),
            MakeRow(EquipmentType::Sword, 2, 3, {Slot::ArmR, Slot::ArmL}, {{StatsType::MeleeDamage, 9}}),
            MakeRow(EquipmentType::Mace, 1, 3, {Slot::ArmR, Slot::ArmL}, {{StatsType::MeleeDamage, 4}}),
            MakeRow(EquipmentType::Torch, 1, 2, {Slot::ArmR, Slot::ArmL}, {{StatsType::RangeDamage, 2}}),
            MakeRow(EquipmentType::Torch, 2, 0, {Slot::ArmL}, {{StatsType::RangeDamage, 4}}),
            MakeRow(EquipmentType::Axe, 1, 2, {Slot::ArmR, Slot::ArmL},
                    {{StatsType::MeleeDamage, 6},
                     {StatsType::Armor, 1},
                     {StatsType::Health, 5},
                     {StatsType::AttackSpeed, 1}}),
            MakeRow(EquipmentType::BodyArmor, 1, 0, {Slot::Body}, {{StatsType::Health, 50}, {StatsType::Armor, 2}}),
        }));
        config.SetEmptyEquipmentSlotsId(
            {{Slot::ArmR, "EmptyHand_1"}, {Slot::ArmL, "EmptyHand_1"}, {Slot::Body, "EmptyBody_1"}});
        for (const auto& [id, row] : config.EquipmentData()) eng::Resources::RegisterSprite("UiEquipmentIcons/" + id);
        // The project scope, as the project installer binds it.
        project.BindInstance(&config);
        project.BindInstance(&timer);
        project.BindInstance(&saveManager);
        project.BindInstance(&save);
        eng::DiContainer::SetProject(&project);

        save.PlayerEquipments.Set(Slot::ArmR, EquipmentSaveData("Mace_1", 0));
        save.PlayerEquipments.Set(Slot::ArmL, EquipmentSaveData("Sword_1", 0));
        // A record whose tutorial is still to start: the battle shows the inventory HUD and leaves
        // it closed, so each test opens it itself.
        save.TutorialStepIndex = -1;

        RegisterEquipmentHudTemplate();
        RegisterMainHudTemplate();
        RegisterLootTemplates();
        RegisterWindowTemplates();
        BuildScene();
        Start();
    }

    ~EquipmentHudTest() override {
        scope.End();
        engine.reset();
        eng::DiContainer::SetProject(nullptr);
    }

    void BuildScene() {
        canvas = MakeCanvas("Canvas");
        eng::SceneObject* hudRoot = E().CreateObject("Hud", &canvas->transform());
        eng::RectTransform::Ensure(hudRoot)->sizeDelta = {1080.0f, 1920.0f};
        UiObjectsHolder::Settings layers;
        layers.Canvas = canvas;
        layers.HudTransform = &hudRoot->transform();
        layers.WindowTransform = &E().CreateObject("Window", &canvas->transform())->transform();
        layers.FlyIconHolderTransform = &E().CreateObject("FlyIcons", &canvas->transform())->transform();
        uiHolder = E().CreateObject("UiObjectsHolder")->AddComponent<UiObjectsHolder>(layers);

        auto* stageObject = E().CreateObject("Stage1");
        auto* stage = stageObject->AddComponent<LevelView>();
        stage->LevelIndex = 1;
        stage->EnemiesParent = &E().CreateObject("Enemies", &stageObject->transform())->transform();
        EnemyView::Settings enemySettings;
        enemySettings.statsDictionary.Items().emplace_back(StatsType::Health, 10.0f);
        enemy = E().CreateObject("Enemy", stage->EnemiesParent)->AddComponent<EnemyView>(enemySettings);
        enemy->transform().SetPosition({0.0f, 0.0f, 30.0f});

        SceneObjectsHolder::Settings scene;
        scene.UiCanvas = canvas;
        scene.LocationLevelViews = {nullptr, stage};
        scene.UiCoinsIconPrefab = eng::Resources::LoadTemplate(LOOT_COINS_ICON_UI_TEMPLATE_PATH);
        sceneHolder = E().CreateObject("SceneObjectsHolder")->AddComponent<SceneObjectsHolder>(scene);
        cameraHolder = E().CreateObject("Cameras")->AddComponent<CameraManagerObjectsHolder>();
        // Inactive: nothing here loads scenes.
        eng::SceneObject* bootObject = E().CreateObject("Boot");
        bootObject->SetActive(false);
        boot = bootObject->AddComponent<InitBootManager>();
    }

    void Start() {
        scope.BindInstance(sceneHolder);
        scope.BindInstance(boot);
        scope.BindNew<UiManager>(uiHolder);
        scope.BindNew<InputManager>();
        scope.BindNew<PlayerController>(nullptr).AlsoAs<IDamagable>();
        scope.BindNew<BattleManager>();
        scope.BindNew<CameraManager>(cameraHolder);
        scope.InjectGameObject(enemy->transform().parent()->parent()->gameObject());
        scope.Start();
        ui = scope.Resolve<UiManager>();
        input = scope.Resolve<InputManager>();
        hero = scope.Resolve<PlayerController>();
        battle = scope.Resolve<BattleManager>();
        camera = scope.Resolve<CameraManager>();
        // The battle's start-up shows the one inventory HUD of the scene.
        hud = ui->GetHud<EquipmentHudMediator>();
        view = E().FindObjectsOfType<EquipmentHudView>().front();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) E().Step();
    }
    // Opens the screen from code and lets the slide end, so that every widget is on the screen.
    void OpenScreen() {
        hud->OpenInventory();
        Frame(3);
    }
    void ClickChest() { view->OpenCloseButton()->OnPointerClick(eng::PointerEventData{}); }

    // Screen points of the widgets' middles.
    static glm::vec2 Middle(const eng::RectTransform* rect) {
        const eng::Rect r = rect->WorldRect();
        return r.min() + r.size() * 0.5f;
    }
    glm::vec2 AtSlot(Slot slot) const { return Middle(view->GetPlayerEquipmentIconsTransform(slot)); }
    glm::vec2 AtCell(int index) const { return Middle(view->GetPlayerInventoryIconTransform(index)); }
    glm::vec2 AtSell() {
        return Middle(
            E().FindObjectsOfType<SellEquipmentSlot>().front()->gameObject()->GetComponent<eng::RectTransform>());
    }
    // Over no widget of the screen.
    static glm::vec2 Nowhere() { return {540.0f, 1050.0f}; }

    void Press(glm::vec2 at) { input->OnInputDown.Raise(at); }
    void Move(glm::vec2 at) { input->OnDrag.Raise(at, glm::vec2(0.0f), glm::vec2(0.0f)); }
    void Release(glm::vec2 at) { input->OnInputUp.Raise(at, glm::vec2(0.0f), glm::vec2(0.0f)); }
    void Drag(glm::vec2 from, glm::vec2 to) {
        Press(from);
        Move(to);
        Release(to);
    }

    std::shared_ptr<EquipmentData> Give(const std::string& id, int index, int progress = 0) {
        auto item = std::make_shared<EquipmentData>(id, progress);
        hero->SetInventoryEquipment(item, index);
        return item;
    }
    std::shared_ptr<EquipmentData> Equip(const std::string& id, Slot slot, int progress = 0) {
        auto item = std::make_shared<EquipmentData>(id, progress);
        hero->SetEquipment(item, slot);
        return item;
    }
    std::shared_ptr<EquipmentData> Cell(int index) const { return hero->InventoryEquipments()[index]; }
    std::shared_ptr<EquipmentData> In(Slot slot) const {
        auto* item = hero->PlayerEquipments().Find(slot);
        return item ? *item : nullptr;
    }
    // "Id/progress" of an item, "-" for none; the record's entries read the same way.
    static std::string Describe(const std::shared_ptr<EquipmentData>& item) {
        return item ? item->Id() + "/" + std::to_string(item->CurrentMergeProgress()) : "-";
    }
    std::string SavedCell(int index) const {
        const auto& cell = save.InventoryEquipments[index];
        return cell ? cell->Id + "/" + std::to_string(cell->MergeProgress) : "-";
    }
    std::string SavedSlot(Slot slot) const {
        const EquipmentSaveData* entry = save.PlayerEquipments.Find(slot);
        return entry ? entry->Id + "/" + std::to_string(entry->MergeProgress) : "-";
    }
    std::vector<std::string> Errors() const { return log.Texts(eng::LogLevel::Error); }

    ScopedPrefs prefs;
    Config config;
    SaveGameModel save;
    Timer timer;
    SaveManager saveManager;
    eng::DiContainer project;
    eng::DiContainer scope{&project};

    eng::Canvas* canvas = nullptr;
    UiObjectsHolder* uiHolder = nullptr;
    SceneObjectsHolder* sceneHolder = nullptr;
    CameraManagerObjectsHolder* cameraHolder = nullptr;
    InitBootManager* boot = nullptr;
    EnemyView* enemy = nullptr;

    UiManager* ui = nullptr;
    InputManager* input = nullptr;
    PlayerController* hero = nullptr;
    BattleManager* battle = nullptr;
    CameraManager* camera = nullptr;
    EquipmentHudMediator* hud = nullptr;
    EquipmentHudView* view = nullptr;
};
