#pragma once

#include "engine/di/Contexts.h"

class Timer;

// Fills a game scene's scope each time the scene loads. Sits on the scene's scope object with
// its holder references set in the scene.
class GameSceneInstaller : public eng::MonoInstaller {
public:
    void Inject(eng::DiContainer& c) override;
    void InstallBindings(eng::DiContainer& container) override;

private:
    Timer* _timer = nullptr;  // from the project scope; handed to the input service
};
