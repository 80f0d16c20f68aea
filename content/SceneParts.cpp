#include "content/SceneParts.h"

#include "GameCore/Player/BodyFollowPoint.h"
#include "GameCore/Player/CameraFirstPersonFollowPoint.h"
#include "GameCore/Player/PlayerAnimationEventsListener.h"
#include "GameCore/Player/PlayerView.h"
#include "System/CameraManagerObjectsHolder.h"
#include "UI/MVP/UiObjectsHolder.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "content/NearHandsSway.h"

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

// Where the offset (inventory) view stands from the hero's ground point.
constexpr glm::vec3 OFFSET_CAMERA_OFFSET{1.2f, 2.4f, -3.0f};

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
    cameraObject->transform().SetLocalPosition({0.0f, 1.7f, -0.2f});
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    auto* brain = cameraObject->AddComponent<eng::CameraBrain>();

    auto* firstPerson = Create("FirstPersonCamera");
    firstPerson->transform().SetLocalPosition({0.0f, 1.7f, -0.2f});
    auto* main = firstPerson->AddComponent<eng::VirtualCamera>();

    auto* offsetObject = Create("OffsetCamera");
    offsetObject->transform().SetLocalPosition(OFFSET_CAMERA_OFFSET);
    offsetObject->transform().LookAt({0.0f, 1.0f, 0.0f});
    auto* offset = offsetObject->AddComponent<eng::VirtualCamera>();
    // Keeps its offset from its follow target (the hero's ground point) once the hero is built.
    offsetObject->AddComponent<eng::CameraTransposer>()->followOffset = OFFSET_CAMERA_OFFSET;

    auto* rig = Create("CameraRig");
    auto* holder = rig->AddComponent<CameraManagerObjectsHolder>(main, offset, brain);
    return {camera, holder};
}

// The hero:
//   Hero: view, animator with its clip-event relay (never under the far body, which first person
//         hides), agent
//     FarBody: the third-person body, with the holders of the far item copies
//     NearCameraFollow: the first-person facing
//       HeadPoint: the bobbing head, where the first-person camera sits
//         HandsSway: rolls with steps and blows; the camera leans against it
//           NearHands: the first-person hands with their sprites and weapon holders
//     BackLight
//   BodyFollowPoint: the hero's ground point, which the offset camera keeps its offset from
PlayerView* BuildHero(const CameraRig* rig) {
    auto* hero = Create("Hero");
    hero->SetActive(false);  // put together first; the animator loads its controller on creation
    PlayerView::Settings settings;
    settings.animator = hero->AddComponent<eng::Animator>();
    settings.animator->controllerPath = "Animators/Hero";
    settings.playerAnimationEventsListener = hero->AddComponent<PlayerAnimationEventsListener>();
    settings.navMeshAgent = hero->AddComponent<eng::NavMeshAgent>();
    settings.navMeshAgent->speed = 3.5f;
    settings.navMeshAgent->stoppingDistance = 0.1f;

    auto* body = Create("FarBody", hero);
    settings.bodyTransform = &body->transform();
    auto holder = [](const char* name, eng::SceneObject* parent, glm::vec3 at) {
        auto* o = Create(name, parent);
        o->transform().SetLocalPosition(at);
        return &o->transform();
    };
    settings.headEquipHolder = holder("HeadEquip", body, {0.0f, 1.6f, 0.0f});
    settings.leftHandEquipHolder = holder("LeftHandEquip", body, {-0.4f, 1.0f, 0.15f});
    settings.rightHandEquipHolder = holder("RightHandEquip", body, {0.4f, 1.0f, 0.15f});

    auto* facing = Create("NearCameraFollow", hero);
    settings.nearCameraFollowTransform = &facing->transform();
    auto* head = Create("HeadPoint", facing);
    head->transform().SetLocalPosition({0.0f, 1.7f, -0.2f});
    head->AddComponent<CameraFirstPersonFollowPoint>();
    auto* sway = Create("HandsSway", head);
    sway->transform().SetLocalPosition({0.0f, -0.3f, 0.6f});
    auto* hands = Create("NearHands", sway);
    hands->transform().SetLocalScale(glm::vec3(0.25f));  // the hands slide 1.2 to 2.2 of their own units
    settings.nearHandsHolderTransform = &hands->transform();
    auto hand = [&](const char* name, const char* weaponName, eng::SpriteRenderer*& sprite, eng::Transform*& weapon) {
        auto* o = Create(name, hands);
        sprite = o->AddComponent<eng::SpriteRenderer>();
        weapon = holder(weaponName, o, {0.0f, 0.2f, 0.0f});
        return &o->transform();
    };
    settings.nearLeftHandHolder =
        hand("LeftHand", "LeftWeapon", settings.nearLeftHandSprite, settings.nearLeftHandWeaponHolder);
    settings.nearRightHandHolder =
        hand("RightHand", "RightWeapon", settings.nearRightHandSprite, settings.nearRightHandWeaponHolder);

    auto* backLight = Create("BackLight", hero);
    backLight->AddComponent<eng::SpriteRenderer>()->color.a = 0.0f;
    backLight->SetActive(false);
    settings.equipModeBackLight = &backLight->transform();
    auto* view = hero->AddComponent<PlayerView>(settings);
    sway->AddComponent<NearHandsSway>(view);

    auto* ground = Create("BodyFollowPoint");
    ground->AddComponent<BodyFollowPoint>(&hero->transform());
    if (rig) {
        if (eng::VirtualCamera* firstPerson = rig->holder->MainCamera()) {
            firstPerson->transform().SetParent(&head->transform(), false);
            firstPerson->transform().SetLocalPosition(glm::vec3(0.0f));
            firstPerson->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        if (eng::VirtualCamera* offset = rig->holder->OffsetCamera()) offset->follow.Reset(ground);
    }
    hero->SetActive(true);
    return view;
}
