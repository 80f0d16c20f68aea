#include "content/SceneParts.h"

#include "GameCore/Player/PlayerAnimationEventsListener.h"
#include "GameCore/Player/PlayerView.h"
#include "System/CameraManagerObjectsHolder.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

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

}  // namespace

UiObjectsHolder* BuildSceneUi() {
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

// The hero: view, animator with its clip-event relay on the same object (never under the far
// body, which first person hides), agent, far body, first-person hands and back light.
PlayerView* BuildHero() {
    auto* hero = Create("Hero");
    hero->SetActive(false);  // put together first; the animator loads its controller on creation
    PlayerView::Settings settings;
    settings.animator = hero->AddComponent<eng::Animator>();
    settings.animator->controllerPath = "Animators/Hero";
    settings.playerAnimationEventsListener = hero->AddComponent<PlayerAnimationEventsListener>();
    settings.navMeshAgent = hero->AddComponent<eng::NavMeshAgent>();
    settings.navMeshAgent->speed = 3.5f;
    settings.navMeshAgent->stoppingDistance = 0.1f;
    settings.bodyTransform = &Create("FarBody", hero)->transform();
    auto* hands = Create("NearHands", hero);
    hands->transform().localPosition = {0.0f, 1.4f, 0.4f};
    settings.nearHandsHolderTransform = &hands->transform();
    settings.nearLeftHandHolder = &Create("LeftHand", hands)->transform();
    settings.nearRightHandHolder = &Create("RightHand", hands)->transform();
    settings.nearCameraFollowTransform = &Create("NearCameraFollow", hero)->transform();
    auto* backLight = Create("BackLight", hero);
    backLight->AddComponent<eng::SpriteRenderer>()->color.a = 0.0f;
    backLight->SetActive(false);
    settings.equipModeBackLight = &backLight->transform();
    auto* view = hero->AddComponent<PlayerView>(settings);
    hero->SetActive(true);
    return view;
}

