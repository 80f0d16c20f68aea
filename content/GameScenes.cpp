#include "content/GameScenes.h"

#include "Installers/GameSceneInstaller.h"
#include "System/CameraManagerObjectsHolder.h"
#include "System/SceneObjectsHolder.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/di/Contexts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace {

eng::SceneObject* Create(const char* name, eng::SceneObject* parent = nullptr) {
    return eng::Engine::Current().CreateObject(name, parent ? &parent->transform() : nullptr);
}

// A full-screen child rectangle of the canvas: the root of one screen layer.
eng::Transform* Layer(const char* name, eng::SceneObject* canvas) {
    auto* o = Create(name, canvas);
    auto* rect = eng::RectTransform::Ensure(o);
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    return &o->transform();
}

UiObjectsHolder* BuildUi() {
    auto* canvasObject = Create("UiCanvas");
    eng::RectTransform::Ensure(canvasObject);
    UiObjectsHolder::Settings s;
    s.Canvas = canvasObject->AddComponent<eng::Canvas>();
    canvasObject->AddComponent<eng::GraphicRaycaster>();
    s.Canvas->FitToScreen();
    s.HudTransform = Layer("Hud", canvasObject);
    s.WindowTransform = Layer("Windows", canvasObject);
    s.PopupTransform = Layer("PopUps", canvasObject);
    s.FlyIconHolderTransform = Layer("FlyIcons", canvasObject);
    s.TutorialTransform = Layer("Tutorial", canvasObject);
    return canvasObject->AddComponent<UiObjectsHolder>(s);
}

struct CameraRig {
    eng::Camera* camera;
    CameraManagerObjectsHolder* holder;
};

// The world camera with its brain, and the two views it blends between.
CameraRig BuildCameraRig() {
    auto* cameraObject = Create("MainCamera");
    cameraObject->transform().localPosition = {0.0f, 1.7f, -0.2f};
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    auto* brain = cameraObject->AddComponent<eng::CameraBrain>();

    auto* firstPerson = Create("FirstPersonCamera");
    firstPerson->transform().localPosition = {0.0f, 1.7f, -0.2f};
    auto* main = firstPerson->AddComponent<eng::VirtualCamera>();

    auto* offsetObject = Create("OffsetCamera");
    offsetObject->transform().localPosition = {1.2f, 2.4f, -3.0f};
    offsetObject->transform().LookAt({0.0f, 1.0f, 0.0f});
    auto* offset = offsetObject->AddComponent<eng::VirtualCamera>();

    auto* rig = Create("CameraRig");
    auto* holder = rig->AddComponent<CameraManagerObjectsHolder>(main, offset, brain);
    return {camera, holder};
}

// The boot scene holds a scope of its own, so that the project scope is built while it is active.
void BuildInitBoot() { Create("SceneContext")->AddComponent<eng::SceneContext>(); }

void BuildGameScene(int number) {
    (void)number;
    UiObjectsHolder* ui = BuildUi();
    CameraRig rig = BuildCameraRig();

    SceneObjectsHolder::Settings scene;
    scene.UiCanvas = ui->Canvas();
    scene.Camera = rig.camera;
    auto* sceneObjects = Create("SceneObjectsHolder")->AddComponent<SceneObjectsHolder>(scene);

    auto* scope = Create("SceneContext");
    scope->AddComponent<eng::SceneContext>();
    scope->AddComponent<GameSceneInstaller>(GameSceneInstaller::Settings{ui, sceneObjects, rig.holder});
}

}  // namespace

void RegisterGameScenes() {
    eng::Engine::RegisterScene("InitBoot", BuildInitBoot);
    for (int n = 1; n <= 4; ++n)
        eng::Engine::RegisterScene(fmt::format("GameScene_{0}", n), [n] { BuildGameScene(n); });
}
