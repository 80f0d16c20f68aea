/*
 * Loads the configuration and the save record, binds them with the timer and save manager as plain
 * pointers to this object's members, and only then creates and binds the boot object.
 */
#include "Installers/GameProjectInstaller.h"

#include "System/InitBootManager.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"

void GameProjectInstaller::InstallBindings(eng::DiContainer& container) {
    _config = Config::Load();
    if (!_config) {
        eng::Log::Error("Resource \"Config\" not found: the game runs with an empty configuration.");
        // An empty configuration is bound in place of a failed load, so resolving Config still
        // yields an object.
        _config = std::make_unique<Config>();
    }
    container.BindInstance(_config.get());
    container.BindInstance(&_timer);
    container.BindInstance(&_saveManager);
    _save = std::make_unique<SaveGameModel>(_saveManager.LoadSaveGameData());
    container.BindInstance(_save.get());

    // The boot object starts working (and may start loading a scene) the moment it is created,
    // so everything it receives is bound above.
    eng::Template* bootTemplate = eng::Resources::LoadTemplate("InitBootManager");
    if (!bootTemplate) {
        eng::Log::Error("Resource \"InitBootManager\" not found: nothing drives the frame ticks.");
        // Returning here leaves InitBootManager unbound, while the configuration, timer, save
        // manager and save record stay resolvable.
        return;
    }
    auto* boot = container.Instantiate<InitBootManager>(bootTemplate);
    if (!boot) {
        eng::Log::Error("The template \"InitBootManager\" has no InitBootManager on its root.");
        return;
    }
    boot->transform().SetParent(nullptr);
    eng::Engine::Current().DontDestroyOnLoad(boot->gameObject());
    container.BindInstance(boot);
}
