#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <string>

namespace eng {
class SceneObject;
class Text;
}  // namespace eng
class FillPanel;
class Timer;
class SaveGameModel;
class SaveManager;

// The game's one persistent scene component: sets the frame-rate target and tween capacity,
// fades the screen in, loads a location's game scene behind the loading screen, saves the
// record when the application goes to the background or quits, and drives the frame-tick hub.
class InitBootManager : public eng::Component {
public:
    static constexpr const char* BOOT_SCENE_NAME = "InitBoot";
    static constexpr const char* GAME_SCENE_NAME = "GameScene";
    // Resource path of the in-game debug console's template.
    static constexpr const char* DEBUG_CONSOLE_PATH = "DebugConsole";

    eng::SceneObject* loadScreen = nullptr;  // shown while a game scene loads
    eng::Text* _progressText = nullptr;      // the percentage on the loading screen
    FillPanel* fillPanel = nullptr;

    // Run once per process before the first scene loads: the hidden debug console.
    static void RootInitialize();
    // The console copy made by RootInitialize (none before it runs).
    static eng::SceneObject* DebugConsole();

    // The scene number of a location: the index itself below 5, else (index - 2) mod 3 + 2.
    static int SceneNumberOf(int locationIndex);
    // Loads the location's game scene over the following frames; returns at once.
    void LoadGameScene(int locationIndex);
    bool IsLoading() const { return _loading; }

    void OnSceneLoaded(eng::Scene* scene, eng::LoadSceneMode mode);
    void OnZentrikInitialized();

    void Inject(eng::DiContainer& c) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // The stored location, set to 1 with an error line when it is below 1.
    int ValidatedLocationIndex();
    eng::Routine LoadAsync(std::string sceneName);

    Timer* _timer = nullptr;
    SaveGameModel* _save = nullptr;
    SaveManager* _saveManager = nullptr;
    bool _loading = false;
};
