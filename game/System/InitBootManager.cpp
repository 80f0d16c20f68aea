/*
 * Starts the game and swaps its scenes behind a loading screen. Inject must come before OnCreate,
 * which reads the save record to choose the first location when the boot scene is active.
 * LoadGameScene starts LoadAsync, which puts the screen up and waits for the load; OnSceneLoaded
 * takes it down again. The flag _loading spans that routine and lets one load run at a time.
 */
#include "System/InitBootManager.h"

#include "SaveModels/SaveGameModel.h"
#include "System/SaveManager.h"
#include "System/Timer.h"
#include "UI/FillPanel.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Sdk.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {
// Set by RootInitialize; reads as none once the console is destroyed.
eng::Ref<eng::SceneObject> g_debugConsole;
}

void InitBootManager::RootInitialize() {
    eng::Template* t = eng::Resources::LoadTemplate(DEBUG_CONSOLE_PATH);
    if (!t) {
        eng::LogError("Debug console template {0} not found.", DEBUG_CONSOLE_PATH);
        return;
    }
    eng::SceneObject* console = eng::Engine::Current().Instantiate(t);
    if (!console) return;
    // The console has to outlive the Single loads made by LoadAsync, which replace the current
    // scene.
    eng::Engine::Current().DontDestroyOnLoad(console);
    console->SetActive(false);
    g_debugConsole.Reset(console);
}

eng::SceneObject* InitBootManager::DebugConsole() { return g_debugConsole.Get(); }

void InitBootManager::Inject(eng::DiContainer& c) {
    _timer = c.Resolve<Timer>();
    _save = c.Resolve<SaveGameModel>();
    _saveManager = c.Resolve<SaveManager>();
}

void InitBootManager::OnCreate() {
    eng::GameTime().targetFrameRate = 60;
    eng::Tweens().SetCapacity(500, 125);
    if (fillPanel) fillPanel->HideWithDuration(0.5f);
    eng::Engine::Current().sceneLoaded.Add(this, &InitBootManager::OnSceneLoaded);
    eng::Sdk& sdk = eng::Sdk::Instance();
    if (sdk.IsInitialized())
        OnZentrikInitialized();
    else
        sdk.OnInitialized.Add(this, &InitBootManager::OnZentrikInitialized);

    eng::Scene* active = eng::Engine::Current().GetActiveScene();
    // From the boot scene the saved location is loaded, or location 1 without a record. Started in
    // another scene, the game stays there and only the tutorial step is changed.
    if (active && active->name == BOOT_SCENE_NAME)
        LoadGameScene(_save ? ValidatedLocationIndex() : 1);
    else if (_save)
        _save->TutorialStepIndex = -2;
}

void InitBootManager::OnDestroy() {
    // Both events were given this object's address, so they must let go of it before it is gone.
    eng::Engine::Current().sceneLoaded.Remove(this, &InitBootManager::OnSceneLoaded);
    eng::Sdk::Instance().OnInitialized.Remove(this, &InitBootManager::OnZentrikInitialized);
}

void InitBootManager::OnZentrikInitialized() { eng::Log::Info("Zentrik initialized successfully."); }

int InitBootManager::ValidatedLocationIndex() {
    // The caller must have checked _save. There is no upper limit to test, since SceneNumberOf
    // wraps large indices.
    if (_save->LocationIndex < 1) {
        // No scene answers it; the record follows, so that the drop rows agree with the scene.
        eng::LogError("Location index {0} is below 1; playing location 1", _save->LocationIndex);
        _save->LocationIndex = 1;
    }
    return _save->LocationIndex;
}

int InitBootManager::SceneNumberOf(int locationIndex) {
    // From 5 on, scenes 2, 3 and 4 repeat and scene 1 does not return: 5 gives 3 % 3 + 2 = 2, 6
    // gives 3, 7 gives 4, 8 gives 2 again.
    if (locationIndex < 5) return locationIndex;
    return ((locationIndex - 2) % 3) + 2;
}

void InitBootManager::LoadGameScene(int locationIndex) {
    if (_loading) {
        eng::LogError("A game scene is already loading; location {0} is not loaded.", locationIndex);
        return;
    }
    // Set before the routine starts, so a second request is refused from here on; LoadAsync clears
    // it on both of its ways out.
    _loading = true;
    StartRoutine(LoadAsync(fmt::format("{0}_{1}", GAME_SCENE_NAME, SceneNumberOf(locationIndex))));
}

// The name is taken by value because the routine outlives the call; a reference to the caller's
// temporary would dangle after the first wait.
eng::Routine InitBootManager::LoadAsync(std::string sceneName) {
    if (loadScreen) loadScreen->SetActive(true);
    // Gives the loading screen a frame before the load begins.
    co_await eng::WaitFrame{};
    auto op = eng::Engine::Current().LoadSceneAsync(sceneName, eng::LoadSceneMode::Single);
    if (!op) {
        // No such scene (the engine has said so): nothing will ever load, so the cover comes off
        // and the routine ends.
        if (loadScreen) loadScreen->SetActive(false);
        _loading = false;
        co_return;
    }
    // The new scene is held back until the text has been set to 100%.
    op->allowSceneActivation = false;
    while (!op->isDone) {
        // Single precision on purpose: a held load stops at 0.9f, which must read as 100%.
        float p = std::clamp(op->progress / 0.9f, 0.0f, 1.0f);
        // The cast cuts off decimals: progress 0.45 shows 50%, and 0.6 shows 66%.
        if (_progressText) _progressText->text = fmt::format("{0}%", static_cast<int>(p * 100.0f));
        if (p >= 1.0f) op->allowSceneActivation = true;
        co_await eng::WaitFrame{};
    }
    _loading = false;
}

void InitBootManager::OnSceneLoaded(eng::Scene* scene, eng::LoadSceneMode) {
    // The boot scene's own load must not take down the screen that LoadAsync has put up over it.
    if (scene->name == BOOT_SCENE_NAME) return;
    if (loadScreen) loadScreen->SetActive(false);
    if (fillPanel) fillPanel->HideWithDuration(0.5f);
}

void InitBootManager::OnUpdate() {
    if (_timer) _timer->Update();
}

void InitBootManager::OnLateUpdate() {
    if (_timer) _timer->LateUpdate();
}

void InitBootManager::OnFixedUpdate() {
    if (_timer) _timer->FixedUpdate();
}

void InitBootManager::OnApplicationPause(bool paused) {
    // Only going to the background saves; coming back does not.
    if (paused && _saveManager && _save) _saveManager->SaveGameData(*_save);
}

void InitBootManager::OnApplicationQuit() {
    if (_saveManager && _save) _saveManager->SaveGameData(*_save);
}
