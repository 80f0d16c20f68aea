#include "BattleField/EnemyType.h"
#include "BattleField/EnemyView.h"
#include "BattleField/LevelView.h"
#include "BattleField/PauseType.h"
#include "GameCore/Player/PlayerAnimationEventsListener.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "GameCore/Stats/StatsType.h"
#include "Installers/GameSceneInstaller.h"
#include "Managers/BattleManager.h"
#include "Managers/CameraManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/CameraManagerObjectsHolder.h"
#include "System/ComponentPoolFactory.h"
#include "System/SceneObjectsHolder.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "bench/support/SteadyFrames.h"
#include "content/EnemyTemplates.h"
#include "content/LootTemplates.h"
#include "BattleField/StaticDropItems/StaticDropObjectBase.h"
#include "Loot/LootCoinsIcon.h"
#include "Loot/LootCoinsIconUi.h"
#include "Loot/LootDropIcon.h"
#include "Loot/LootDropIconUi.h"
#include "Managers/LootManager.h"
#include "content/GameContent.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>
#include "content/SceneParts.h"

#include <memory>
#include <string>

// One frame of the whole battle, booted through the game's own scopes: the project installer's
// Config, Timer (driven by the boot object) and record, the scene installer's services (the hero's
// model and states, BattleManager, CameraManager, UiManager, InputManager), the hero's view, agent
// and animator, and one stage whose enemies stand around the hero's spawn point and all close in.
// A player stand-in strikes and dodges in melee as the battle window lets it, and opens and closes
// the inventory now and then (pauses, camera blends, hand slides, back-light fades). Enemies and
// hero are made too tough to die, so that the fight goes on: blows, arrows, damage numbers, blinks,
// health bars and state switches, but no deaths.
namespace {

constexpr const char* SCENE_NAME = "BattleBench";
int g_enemyCount = 0;     // read by the scene builder
bool g_withLoot = false;  // read by the scene builder: a barrel and a chest on the stage

eng::SceneObject* Create(const char* name, eng::SceneObject* parent = nullptr) {
    return eng::Engine::Current().CreateObject(name, parent ? &parent->transform() : nullptr);
}

LevelView* BuildStage(int stage, int enemyCount) {
    auto* stageObject = Create(stage == 0 ? "Stage_0" : "Stage_1");
    auto* view = stageObject->AddComponent<LevelView>();
    view->LevelIndex = stage;
    auto* spawn = Create("SpawnPoint", stageObject);
    auto* end = Create("EndPoint", stageObject);
    // Far beyond the fight: the hero never gets there.
    end->transform().SetPosition({0.0f, 0.0f, 1000.0f});
    view->LevelPoints.SpawnPoint = &spawn->transform();
    view->LevelPoints.EndPoint = &end->transform();
    auto* enemies = Create("Enemies", stageObject);
    view->EnemiesParent = &enemies->transform();
    auto* drops = Create("DropObjects", stageObject);
    view->DropObjects = &drops->transform();
    if (stage > 0 && g_withLoot) {
        // Out of the fight's way: only the loot stand-in opens them.
        for (auto [path, at] : {std::pair{BARREL_TEMPLATE_PATH, glm::vec3(-3.0f, 0.0f, 30.0f)},
                                std::pair{CHEST_TEMPLATE_PATH, glm::vec3(3.0f, 0.0f, 40.0f)}})
            eng::Engine::Current().Instantiate(eng::Resources::LoadTemplate(path), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                               &drops->transform());
    }

    // Every kind in turn, scattered within sight of the spawn point.
    static constexpr EnemyType KINDS[] = {
        EnemyType::PeasantWithClub,   EnemyType::CrossbowMan,      EnemyType::Knight,  EnemyType::PeasantWithFork,
        EnemyType::PeasantWithStones, EnemyType::PeasantWithTorch, EnemyType::SpearMan};
    eng::Random layout(1);
    for (int i = 0; i < enemyCount; ++i) {
        eng::Template* t = eng::Resources::LoadTemplate(std::string(ENEMY_TEMPLATES_PATH) + ToString(KINDS[i % 7]));
        const float angle = layout.Range(0.0f, glm::two_pi<float>());
        const float radius = layout.Range(3.0f, 11.0f);
        eng::SceneObject* copy =
            eng::Engine::Current().Instantiate(t, {radius * std::cos(angle), 0.0f, radius * std::sin(angle)},
                                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &enemies->transform());
        auto* enemy = copy->GetComponent<EnemyView>();
        EnemyView::StatsTable stats = enemy->StatsDictionary();
        for (auto& row : stats.Items())
            if (row.Key == StatsType::Health) row.Value = 1e7f;
        enemy->SetStatsDictionary(std::move(stats));
    }
    return view;
}

void BuildBattleScene() {
    UiObjectsHolder* ui = BuildSceneUi();
    SceneObjectsHolder::Settings scene;
    CameraRig cameraRig = BuildCameraRig();
    scene.Camera = cameraRig.camera;
    CameraManagerObjectsHolder* rig = cameraRig.holder;
    scene.UiCanvas = ui->Canvas();
    scene.PlayerView = BuildHero();
    scene.LocationLevelViews.push_back(BuildStage(0, 0));
    scene.LocationLevelViews.push_back(BuildStage(1, g_enemyCount));
    ComponentPoolFactory::Settings pool;
    pool.prefab = eng::Resources::LoadTemplate(DAMAGE_FLY_INFO_TEMPLATE_PATH);
    // Sized for a crowd, as content sizes it for its stages: when a pause ends every enemy strikes
    // at once, and each blow keeps a number in the air for a second.
    pool.count = 16 + g_enemyCount;
    pool.content = &Create("DamageNumbers")->transform();
    scene.DamageFlyInfoPool = Create("DamageNumberPool")->AddComponent<ComponentPoolFactory>(pool);
    scene.UiCoinsIconPrefab = eng::Resources::LoadTemplate(LOOT_COINS_ICON_UI_TEMPLATE_PATH);
    auto* sceneObjects = Create("SceneObjectsHolder")->AddComponent<SceneObjectsHolder>(scene);
    auto* scope = Create("SceneContext");
    scope->AddComponent<eng::SceneContext>();
    scope->AddComponent<GameSceneInstaller>(GameSceneInstaller::Settings{ui, sceneObjects, rig});
}

// What the player does in a fight: the battle window's two attack buttons, each with its own
// half-second cooldown, and a dodge now and then, offered only while the hero is in melee and not
// busy; and the inventory opened for a moment every few seconds, which pauses the battle and
// turns the camera to the offset view and back.
class PlayerStandIn : public eng::Component {
public:
    static constexpr float INVENTORY_PERIOD = 5.0f;  // seconds
    static constexpr float INVENTORY_OPEN = 0.5f;    // seconds
    static constexpr float DODGE_PERIOD = 3.0f;      // seconds

    PlayerStandIn(PlayerController* hero, BattleManager* battle, CameraManager* camera)
        : _hero(hero), _battle(battle), _camera(camera) {}

    void OnUpdate() override {
        const float dt = eng::GameTime().deltaTime;
        _clock += dt;
        _left -= dt;
        _right -= dt;
        _dodge -= dt;
        const float phase = std::fmod(_clock, INVENTORY_PERIOD);
        const bool open = phase >= INVENTORY_PERIOD - INVENTORY_OPEN;
        if (open != _inventoryOpen) {
            _inventoryOpen = open;
            _camera->SetOffsetCamera(open);
            _battle->SetPause(PauseType::InventoryOpen, open);
        }
        if (open || _hero->CurrentState() != WarriorState::MeleeAttack || _hero->IsInAction()) return;
        if (_dodge <= 0.0f) {
            _dodge = DODGE_PERIOD;
            _hero->StartDodgeAnimation(_nextLeft);
        } else if (_nextLeft ? _left <= 0.0f : _right <= 0.0f) {
            (_nextLeft ? _left : _right) = PlayerController::ATTACK_COOLDOWN;
            _hero->StartAttackAnimation(_nextLeft);
        } else {
            return;
        }
        _nextLeft = !_nextLeft;
    }

private:
    PlayerController* _hero;
    BattleManager* _battle;
    CameraManager* _camera;
    float _clock = 0.0f;
    float _left = 0.0f;
    float _right = 0.0f;
    float _dodge = DODGE_PERIOD;
    bool _nextLeft = true;
    bool _inventoryOpen = false;
};

// A stage's loot in the air over and over: every LOOT_PERIOD seconds the stage's barrel and chest
// are closed and shown again, as a stage start does, and both open: the barrel's five coins (and
// now and then its item) and the chest's three items jump out and fly to the HUD.
class LootStandIn : public eng::Component {
public:
    static constexpr float LOOT_PERIOD = 6.0f;  // seconds; a chest's opening takes 4

    LootStandIn(LootManager* loot, SaveGameModel* save) : _loot(loot), _save(save) {}

    void OnUpdate() override {
        _clock -= eng::GameTime().deltaTime;
        if (_clock > 0.0f) return;
        _clock = LOOT_PERIOD;
        _loot->EnableDropObjectsByLocationIndex(_save->StageIndex);
        for (const eng::Ref<StaticDropObjectBase>& drop : _loot->StaticDropObjects())
            if (StaticDropObjectBase* d = drop.Get()) d->DropLoot();
    }

private:
    LootManager* _loot;
    SaveGameModel* _save;
    float _clock = 1.0f;
};

class Battle {
public:
    explicit Battle(int enemyCount, bool withLoot = false) {
        eng::SetPrefs(&_prefs);
        RegisterGameContent();
        g_enemyCount = enemyCount;
        g_withLoot = withLoot;
        eng::Engine::RegisterScene(SCENE_NAME, BuildBattleScene);
        _engine->Boot(SCENE_NAME);

        eng::DiContainer* scope = _engine->SceneContainer();
        auto* hero = scope->Resolve<PlayerController>();
        auto* battle = scope->Resolve<BattleManager>();
        auto* save = scope->Resolve<SaveGameModel>();
        hero->CurrentHealth(1e30f);
        // As closing the inventory at the stage point does.
        battle->SetPause(PauseType::InventoryOpen, false);
        battle->EnableEnemyByLocationIndex(save->StageIndex);
        hero->PlayerOnLevelPoint(false);
        battle->SetPause(PauseType::LevelEndReached, false);
        _engine->CreateObject("PlayerStandIn")
            ->AddComponent<PlayerStandIn>(hero, battle, scope->Resolve<CameraManager>());
        if (withLoot) _engine->CreateObject("LootStandIn")->AddComponent<LootStandIn>(scope->Resolve<LootManager>(), save);
    }
    ~Battle() {
        _engine.reset();
        eng::Engine::ClearRegistrations();
        eng::Resources::Clear();
        eng::SetPrefs(nullptr);
    }

    void Frame() { _engine->Step(); }
    eng::Engine& engine() { return *_engine; }

private:
    eng::PrefsStore _prefs;  // in memory
    std::unique_ptr<eng::Engine> _engine = std::make_unique<eng::Engine>();
};

// Forty seconds: everyone has closed in, the inventory has opened eight times, and every pool
// has grown to what it needs.
constexpr int WARMUP_FRAMES = 2400;

// Whether the crowd really fights, read over FIGHT_CHECK_FRAMES untimed frames: the share of
// enemies seen in an attack state, and how often an enemy changes state (attacks end in Idle and
// start again; every pause sends all to Stop and back). A crowd stuck on its way shows neither.
constexpr int FIGHT_CHECK_FRAMES = 600;  // two inventory cycles

void CountFighting(benchmark::State& state, Battle& battle) {
    const std::vector<EnemyView*> enemies = battle.engine().FindObjectsOfType<EnemyView>();
    std::vector<WarriorState> last(enemies.size());
    std::vector<bool> attacked(enemies.size(), false);
    for (size_t i = 0; i < enemies.size(); ++i) last[i] = enemies[i]->CurrentState();
    long switches = 0;
    for (int frame = 0; frame < FIGHT_CHECK_FRAMES; ++frame) {
        battle.Frame();
        for (size_t i = 0; i < enemies.size(); ++i) {
            const WarriorState now = enemies[i]->CurrentState();
            if (now == WarriorState::MeleeAttack || now == WarriorState::RangeAttack) attacked[i] = true;
            if (now != last[i]) ++switches;
            last[i] = now;
        }
    }
    const double count = enemies.empty() ? 1.0 : static_cast<double>(enemies.size());
    state.counters["enemies_fighting"] = static_cast<double>(std::count(attacked.begin(), attacked.end(), true)) / count;
    state.counters["state_switches_per_enemy_s"] =
        static_cast<double>(switches) / count / (FIGHT_CHECK_FRAMES * static_cast<double>(eng::GameTime().frameStep));
}

void BM_BattleFrame(benchmark::State& state) {
    auto battle = std::make_unique<Battle>(static_cast<int>(state.range(0)));
    MeasureSteadyFrames(state, *battle, WARMUP_FRAMES);
    CountFighting(state, *battle);
    battle.reset();
}
BENCHMARK(BM_BattleFrame)->Arg(10)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The mean frame of a battle of `enemies`, in microseconds, over whole inventory cycles.
double MeanFrameMicros(int enemies) {
    constexpr int CYCLES = 3;
    Battle battle(enemies);
    const int frames = CYCLES * static_cast<int>(std::lround(PlayerStandIn::INVENTORY_PERIOD / eng::GameTime().frameStep));
    for (int i = 0; i < WARMUP_FRAMES; ++i) battle.Frame();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) battle.Frame();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / frames;
}

// How the frame grows with the crowd, from battles of 10, 200 and 1000 enemies measured in the same
// run: one more enemy's cost per frame, (t200 - t10) / 190, and t1000 / t200 (5 when linear).
void BM_BattleFrameScaling(benchmark::State& state) {
    double t10 = 0.0, t200 = 0.0, t1000 = 0.0;
    for (auto _ : state) {
        t10 = MeanFrameMicros(10);
        t200 = MeanFrameMicros(200);
        t1000 = MeanFrameMicros(1000);
    }
    state.counters["frame_10_us"] = t10;
    state.counters["frame_200_us"] = t200;
    state.counters["frame_1000_us"] = t1000;
    state.counters["ns_per_enemy"] = (t200 - t10) * 1000.0 / 190.0;
    state.counters["ratio_1000_200"] = t1000 / t200;
    state.SetLabel("whole run; see the counters");
}
BENCHMARK(BM_BattleFrameScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

// Loot icons of a barrel and a chest in the world or in the air.
int LootIcons(eng::Engine& engine) {
    return static_cast<int>(engine.FindObjectsOfType<LootDropIcon>().size() +
                            engine.FindObjectsOfType<LootDropIconUi>().size() +
                            engine.FindObjectsOfType<LootCoinsIcon>().size() +
                            engine.FindObjectsOfType<LootCoinsIconUi>().size());
}

// The battle with a stage's loot in flight. Besides the frame's time and allocations over the whole
// loot cycle, it reports the allocations of the steady loot frames: frames in which icons are in
// the air and none is made or destroyed (flights allocate only when they start).
void BM_BattleFrameWithLoot(benchmark::State& state) {
    auto battle = std::make_unique<Battle>(static_cast<int>(state.range(0)), true);
    for (int i = 0; i < 2400; ++i) battle->Frame();
    long frames = 0, totalAllocations = 0, steadyFrames = 0, steadyAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int iconsBefore = LootIcons(battle->engine());
        const int objectsBefore = battle->engine().ObjectCount();
        state.ResumeTiming();
        const long start = AllocationCount();
        battle->Frame();
        const long allocations = AllocationCount() - start;
        state.PauseTiming();
        totalAllocations += allocations;
        if (iconsBefore > 0 && LootIcons(battle->engine()) == iconsBefore &&
            battle->engine().ObjectCount() == objectsBefore) {
            ++steadyFrames;
            steadyAllocations += allocations;
        }
        ++frames;
        state.ResumeTiming();
    }
    state.counters["allocations_per_frame"] = static_cast<double>(totalAllocations) / static_cast<double>(frames);
    state.counters["steady_loot_frames"] = static_cast<double>(steadyFrames) / static_cast<double>(frames);
    state.counters["steady_loot_allocations_per_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
    state.SetLabel("time per frame, loot in flight");
    battle.reset();
}
BENCHMARK(BM_BattleFrameWithLoot)->Arg(0)->Arg(10)->Arg(50)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
