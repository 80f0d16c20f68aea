#include "Installers/GameSceneInstaller.h"

#include "System/Timer.h"
#include "engine/di/DiContainer.h"

void GameSceneInstaller::Inject(eng::DiContainer& c) { _timer = c.Resolve<Timer>(); }

void GameSceneInstaller::InstallBindings(eng::DiContainer&) {}
