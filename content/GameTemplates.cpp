/*
 * Provides builders for three objects that live outside the location scenes: the project context,
 * the boot object and the debug console. Each builder makes a root, adds its components and
 * returns the root; RegisterGameTemplates hands the builders to the resource registry under the
 * paths they are loaded by.
 */
#include "content/GameTemplates.h"

#include "Installers/GameProjectInstaller.h"
#include "System/InitBootManager.h"
#include "UI/FillPanel.h"
#include "engine/core/Engine.h"
#include "engine/di/Contexts.h"
#include "engine/platform/DebugConsole.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The parent is dereferenced, so it must not be null; roots are created through the engine
// directly.
eng::SceneObject* Child(const char* name, eng::SceneObject* parent) {
    return eng::Engine::Current().CreateObject(name, &parent->transform());
}

eng::SceneObject* BuildProjectContext() {
    auto* root = eng::Engine::Current().CreateObject("ProjectContext");
    root->AddComponent<eng::ProjectContext>();
    root->AddComponent<GameProjectInstaller>();
    return root;
}

// The boot object with its loading screen, progress label and fade cover, on a canvas of its
// own above every screen of the game.
eng::SceneObject* BuildInitBootManager() {
    auto* root = eng::Engine::Current().CreateObject("InitBootManager");
    auto* boot = root->AddComponent<InitBootManager>();
    auto* canvasObject = Child("BootCanvas", root);
    auto* canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->sortingOrder = 1000;

    auto* loadScreen = Child("LoadScreen", canvasObject);
    loadScreen->AddComponent<eng::Image>()->color = {0.1f, 0.1f, 0.12f, 1.0f};
    auto* label = Child("ProgressText", loadScreen)->AddComponent<eng::Text>();
    label->text = "0%";
    // The loading screen is built inactive, and its label goes with it as a child, so neither
    // shows until the screen is activated.
    loadScreen->SetActive(false);

    auto* fill = Child("FillPanel", canvasObject)->AddComponent<FillPanel>();
    // The image sits on a child of the panel's object, and the panel reaches it through fillImage.
    auto* fillImageObject = Child("FillImage", fill->gameObject());
    fill->fillImage = fillImageObject->AddComponent<eng::Image>();
    fill->fillImage->color = {0.0f, 0.0f, 0.0f, 1.0f};

    // The boot component was added before its parts existed, so its pointers are filled in here;
    // until then they must not be relied on.
    boot->loadScreen = loadScreen;
    boot->_progressText = label;
    boot->fillPanel = fill;
    return root;
}

eng::SceneObject* BuildDebugConsole() {
    auto* root = eng::Engine::Current().CreateObject("DebugConsole");
    root->AddComponent<eng::DebugConsole>();
    return root;
}

}  // namespace

void RegisterGameTemplates() {
    eng::Resources::RegisterTemplate("ProjectContext", eng::Template::Make("ProjectContext", BuildProjectContext));
    eng::Resources::RegisterTemplate("InitBootManager", eng::Template::Make("InitBootManager", BuildInitBootManager));
    eng::Resources::RegisterTemplate(InitBootManager::DEBUG_CONSOLE_PATH,
                                     eng::Template::Make("DebugConsole", BuildDebugConsole));
}
