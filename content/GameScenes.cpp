#include "content/GameScenes.h"

#include "BattleField/EnemyType.h"
#include "BattleField/LevelView.h"
#include "GameCore/Player/PlayerAnimationEventsListener.h"
#include "GameCore/Player/PlayerView.h"
#include "Installers/GameSceneInstaller.h"
#include "System/ComponentPoolFactory.h"
#include "content/EnemyTemplates.h"
#include "content/LootTemplates.h"
#include "content/SceneParts.h"
#include "engine/animation/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "System/CameraManagerObjectsHolder.h"
#include "System/SceneObjectsHolder.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/di/Contexts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <iterator>

namespace {

eng::SceneObject* Create(const char* name, eng::SceneObject* parent = nullptr) {
    return eng::Engine::Current().CreateObject(name, parent ? &parent->transform() : nullptr);
}

void Place(const char* templatePath, const glm::vec3& at, eng::SceneObject* parent) {
    if (eng::Template* t = eng::Resources::LoadTemplate(templatePath))
        eng::Engine::Current().Instantiate(t, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &parent->transform());
}

// A stage's barrels beside the hero's way, where it sees them coming, and its chest, well over
// the 8 units that open it ahead of the spawn point, so that none opens during the start-up pause.
// The first location's first stage has the tutorial's barrel in place of its first barrel.
void PlaceDropObjects(int sceneNumber, int stage, float startZ, eng::SceneObject* drops) {
    const bool tutorial = sceneNumber == 1 && stage == 1;
    Place(tutorial ? BARREL_TUTOR_TEMPLATE_PATH : BARREL_TEMPLATE_PATH, {-2.5f, 0.0f, startZ + 9.0f}, drops);
    Place(CHEST_TEMPLATE_PATH, {1.5f, 0.0f, startZ + 19.0f}, drops);
    Place(BARREL_TEMPLATE_PATH, {2.5f, 0.0f, startZ + 27.0f}, drops);
}

// Units ahead of the spawn point: within the hero's sight at the start.
constexpr float TUTOR_ENEMY_AHEAD = 8.0f;

// One stage of a location: spawn and end points along +z, its enemies between them at ground
// height, a few units apart so that the hero meets them one or two at a time.
LevelView* BuildStage(int sceneNumber, int stage, float startZ) {
    constexpr float LENGTH = 40.0f;
    auto* stageObject = Create(fmt::format("Stage_{0}", stage).c_str());
    auto* view = stageObject->AddComponent<LevelView>();
    view->LevelIndex = stage;
    auto* spawn = Create("SpawnPoint", stageObject);
    spawn->transform().SetPosition({0.0f, 0.0f, startZ});
    auto* end = Create("EndPoint", stageObject);
    end->transform().SetPosition({0.0f, 0.0f, startZ + LENGTH});
    view->LevelPoints.SpawnPoint = &spawn->transform();
    view->LevelPoints.EndPoint = &end->transform();
    auto* enemies = Create("Enemies", stageObject);
    view->EnemiesParent = &enemies->transform();
    auto* drops = Create("DropObjects", stageObject);
    view->DropObjects = &drops->transform();
    if (stage > 0) PlaceDropObjects(sceneNumber, stage, startZ, drops);

    // Stronger and more varied enemies in later locations and stages.
    static constexpr EnemyType ROSTER[] = {EnemyType::PeasantWithClub,   EnemyType::PeasantWithFork,
                                           EnemyType::CrossbowMan,       EnemyType::PeasantWithStones,
                                           EnemyType::PeasantWithTorch,  EnemyType::SpearMan,
                                           EnemyType::Knight};
    // Entry 0 is never played: it holds no enemies. The first location's first stage opens with
    // the tutorial's enemy, alone and near, so that its two axes are the first items to arrive
    // after the stage starts: the next enemy and the chest are out of reach while it is fought.
    const bool tutorial = sceneNumber == 1 && stage == 1;
    const int count = stage == 0 ? 0 : 2 + stage;
    for (int i = 0; i < count; ++i) {
        EnemyType type = ROSTER[(sceneNumber + stage + i) % std::size(ROSTER)];
        const bool tutorEnemy = tutorial && i == 0;
        eng::Template* t = eng::Resources::LoadTemplate(
            tutorEnemy ? std::string(TUTOR_ENEMY_TEMPLATE_PATH) : std::string(ENEMY_TEMPLATES_PATH) + ToString(type));
        if (!t) continue;
        const float ahead = tutorEnemy ? TUTOR_ENEMY_AHEAD : 14.0f + 7.0f * static_cast<float>(i);
        glm::vec3 at{(i % 2 == 0 ? -1.5f : 1.5f), 0.0f, startZ + ahead};
        eng::Engine::Current().Instantiate(t, at, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)),
                                           &enemies->transform());
    }
    return view;
}

// The boot scene holds a scope of its own, so that the project scope is built while it is active.
void BuildInitBoot() { Create("SceneContext")->AddComponent<eng::SceneContext>(); }

void BuildGameScene(int number) {
    constexpr int STAGES = 3;
    UiObjectsHolder* ui = BuildSceneUi();
    CameraRig rig = BuildCameraRig();

    SceneObjectsHolder::Settings scene;
    scene.UiCanvas = ui->Canvas();
    scene.Camera = rig.camera;
    scene.PlayerView = BuildHero(&rig);
    // Entry 0 is never played.
    scene.LocationLevelViews.push_back(BuildStage(number, 0, -100.0f));
    for (int stage = 1; stage <= STAGES; ++stage)
        scene.LocationLevelViews.push_back(BuildStage(number, stage, 60.0f * static_cast<float>(stage - 1)));
    ComponentPoolFactory::Settings pool;
    pool.prefab = eng::Resources::LoadTemplate(DAMAGE_FLY_INFO_TEMPLATE_PATH);
    pool.count = 10;
    pool.content = &Create("DamageNumbers")->transform();
    scene.DamageFlyInfoPool = Create("DamageNumberPool")->AddComponent<ComponentPoolFactory>(pool);
    scene.UiCoinsIconPrefab = eng::Resources::LoadTemplate(LOOT_COINS_ICON_UI_TEMPLATE_PATH);
    auto* sceneObjects = Create("SceneObjectsHolder")->AddComponent<SceneObjectsHolder>(scene);

    auto* scope = Create("SceneContext");
    scope->AddComponent<eng::SceneContext>();
    scope->AddComponent<GameSceneInstaller>(GameSceneInstaller::Settings{ui, sceneObjects, rig.holder});
}

}  // namespace

void RegisterGameScenes() {
    eng::Engine::RegisterScene("InitBoot", BuildInitBoot);
    for (int n = 1; n <= 4; ++n)
        eng::Engine::RegisterScene(fmt::format("GameScene_{0}", n), [n] { BuildGameScene(n); });
}
