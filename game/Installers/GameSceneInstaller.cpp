/*
 * Registers a scene's services and gives them the scene's holder objects. The scene holder is
 * bound first, and the managers that work on it, such as BattleManager, resolve it later in their
 * own Inject.
 */
#include "Installers/GameSceneInstaller.h"

#include "GameCore/Player/PlayerController.h"
#include "Managers/BattleManager.h"
#include "Managers/CameraManager.h"
#include "Managers/InputManager.h"
#include "Managers/LootManager.h"
#include "System/CameraManagerObjectsHolder.h"
#include "System/SceneObjectsHolder.h"
#include "System/Timer.h"
#include "UI/MVP/UiManager.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

// Must run before InstallBindings, which copies this pointer for the input service.
void GameSceneInstaller::Inject(eng::DiContainer& c) { _timer = c.Resolve<Timer>(); }

void GameSceneInstaller::InstallBindings(eng::DiContainer& container) {
    container.BindInstance(_settings.sceneObjectsHolder);
    container.BindNew<UiManager>(_settings.uiObjectsHolder);
    UiObjectsHolder* ui = _settings.uiObjectsHolder;
    // Local copies let the callback below capture the two pointers rather than this installer.
    Timer* timer = _timer;
    container.BindNew<InputManager>().OnCreated([ui, timer](eng::DiContainer&, InputManager& input) {
        // The canvas's own raycaster, not a lookup by type anywhere in the scene.
        eng::Canvas* canvas = ui ? ui->Canvas() : nullptr;
        input.Init(canvas ? canvas->gameObject()->GetComponent<eng::GraphicRaycaster>() : nullptr, timer);
    });
    PlayerView* view = _settings.sceneObjectsHolder ? _settings.sceneObjectsHolder->PlayerView() : nullptr;
    // One hero object answers for the controller and both interfaces.
    container.BindNew<PlayerController>(view).AlsoAs<IDamagable, IAttacker>();
    container.BindNew<BattleManager>();
    container.BindNew<CameraManager>(_settings.cameraManagerObjectsHolder);
    container.BindNew<LootManager>();
}
