#include "content/GameScenes.h"

#include "Installers/GameSceneInstaller.h"
#include "engine/core/Engine.h"
#include "engine/di/Contexts.h"

#include <fmt/format.h>

namespace {

// The boot scene holds a scope of its own, so that the project scope is built while it is active.
void BuildInitBoot() {
    eng::Engine::Current().CreateObject("SceneContext")->AddComponent<eng::SceneContext>();
}

void BuildGameScene(int number) {
    auto& e = eng::Engine::Current();
    auto* scope = e.CreateObject("SceneContext");
    scope->AddComponent<eng::SceneContext>();
    scope->AddComponent<GameSceneInstaller>();
    (void)number;
}

}  // namespace

void RegisterGameScenes() {
    eng::Engine::RegisterScene("InitBoot", BuildInitBoot);
    for (int n = 1; n <= 4; ++n)
        eng::Engine::RegisterScene(fmt::format("GameScene_{0}", n), [n] { BuildGameScene(n); });
}
