#pragma once

#include "engine/di/Contexts.h"

class Timer;
class UiObjectsHolder;
class SceneObjectsHolder;
class CameraManagerObjectsHolder;

// Fills a game scene's scope each time the scene loads. Sits on the scene's scope object with
// its holder references set in the scene.
class GameSceneInstaller : public eng::MonoInstaller {
public:
    struct Settings {
        UiObjectsHolder* uiObjectsHolder = nullptr;
        SceneObjectsHolder* sceneObjectsHolder = nullptr;
        CameraManagerObjectsHolder* cameraManagerObjectsHolder = nullptr;
    };
    GameSceneInstaller() = default;
    explicit GameSceneInstaller(const Settings& settings) : _settings(settings) {}

    void Inject(eng::DiContainer& c) override;
    void InstallBindings(eng::DiContainer& container) override;

private:
    Settings _settings;
    Timer* _timer = nullptr;  // from the project scope; handed to the input service
};
