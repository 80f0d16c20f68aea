#pragma once

#include "Config/Config.h"
#include "SaveModels/SaveGameModel.h"
#include "System/SaveManager.h"
#include "System/Timer.h"
#include "engine/di/Contexts.h"

#include <memory>

// Fills the project scope, once per process: the configuration asset, the frame-tick hub, the
// save manager, the save record (read here and nowhere else) and the persistent boot object.
// Sits on the project context object, which lives as long as the process; it owns what it binds.
class GameProjectInstaller : public eng::MonoInstaller {
public:
    void InstallBindings(eng::DiContainer& container) override;

private:
    std::unique_ptr<Config> _config;
    Timer _timer;
    SaveManager _saveManager;
    std::unique_ptr<SaveGameModel> _save;
};
