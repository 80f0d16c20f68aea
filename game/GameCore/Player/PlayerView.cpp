#include "GameCore/Player/PlayerView.h"

#include "BattleField/LevelPoints.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerAnimationEventsListener.h"
#include "GameCore/Player/PlayerController.h"
#include "Managers/CameraManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstring>

namespace {

constexpr const char* MOVE_TRIGGER = "MoveTrigger";
constexpr const char* IDLE_TRIGGER = "IdleTrigger";
constexpr const char* STOP_TRIGGER = "StopTrigger";
constexpr const char* DIE_TRIGGER = "DieTrigger";
constexpr const char* RECEIVE_DAMAGE_TRIGGER = "ReceiveDamageTrigger";
constexpr const char* L_ATTACK_TRIGGER = "LAttackTrigger";
constexpr const char* R_ATTACK_TRIGGER = "RAttackTrigger";
constexpr const char* LEFT_DODGE_TRIGGER = "LeftDodgeTrigger";
constexpr const char* RIGHT_DODGE_TRIGGER = "RightDodgeTrigger";
constexpr const char* GET_LOOT_TRIGGER = "GetLootTrigger";
constexpr const char* R_EQUIP_TRIGGER = "REquipTrigger";
constexpr const char* L_EQUIP_TRIGGER = "LEquipTrigger";

void SetLocalX(eng::Transform* t, float x) {
    if (t) t->localPosition.x = x;
}

}  // namespace

void PlayerView::Inject(eng::DiContainer& container) {
    _config = container.Resolve<Config>();
    _cameraManager = container.Resolve<CameraManager>();
}

glm::vec3 PlayerView::BodyPosition() const {
    glm::vec3 p = transform().position();
    return glm::vec3(p.x, 0.0f, p.z);
}

glm::vec3 PlayerView::Velocity() const {
    return _settings.navMeshAgent ? _settings.navMeshAgent->velocity() : glm::vec3(0.0f);
}

bool PlayerView::IsFarBodyActive() const {
    return _settings.bodyTransform && _settings.bodyTransform->gameObject()->activeSelf();
}

void PlayerView::Init(PlayerController* playerController) {
    _playerController = playerController;
    Damagable(playerController);
    Attacker(playerController);
    // The first-person rig sets the facing; the agent only walks.
    if (_settings.navMeshAgent) _settings.navMeshAgent->updateRotation = false;

    LevelPoints* points = playerController ? playerController->CurrentLevelLevelPoints() : nullptr;
    if (points && points->SpawnPoint)
        SetBodyPosition(points->SpawnPoint->position());
    else
        eng::LogError("The current stage has no spawn point: the hero stays where it stands");

    OnEquipmentChangedHandler(nullptr, EquipmentSlot::None);
    Attach();
}

void PlayerView::SetBodyPosition(const glm::vec3& position) {
    SetAgentEnabled(false);
    transform().SetPosition(position);
    SetAgentEnabled(true);
}

float PlayerView::UpdateMoveState(const glm::vec3& targetPosition) {
    if (_settings.navMeshAgent) _settings.navMeshAgent->SetDestination(targetPosition);
    return eng::Distance(transform().position(), targetPosition);
}

void PlayerView::EnableStop(bool value) {
    eng::NavMeshAgent* agent = _settings.navMeshAgent;
    if (agent && agent->isActiveAndEnabled() && agent->isStopped != value) agent->isStopped = value;
}

void PlayerView::StartMoveAnimation() { SetTrigger(MOVE_TRIGGER); }

void PlayerView::StartIdleAnimation() { SetTrigger(IDLE_TRIGGER); }

void PlayerView::StopAnimation() { SetTrigger(STOP_TRIGGER); }

void PlayerView::StartDieAnimation() {
    eng::Log::Info(">>> StartDieAnimation");
    SetTrigger(DIE_TRIGGER);
}

void PlayerView::StartReceiveDamageAnimation() {
    eng::Log::Info(">>> StartReceiveDamageAnimation");
    SetTrigger(RECEIVE_DAMAGE_TRIGGER);
}

void PlayerView::StartAttackAnimation(eng::Transform*, bool isLeft) {
    SetTrigger(isLeft ? L_ATTACK_TRIGGER : R_ATTACK_TRIGGER);
}

void PlayerView::StartDodgeAnimation(bool isLeftDodge) {
    SetTrigger(isLeftDodge ? LEFT_DODGE_TRIGGER : RIGHT_DODGE_TRIGGER);
}

void PlayerView::StartGetLootAnimation() { SetTrigger(GET_LOOT_TRIGGER); }

void PlayerView::OnEquipmentChangedHandler(std::shared_ptr<EquipmentData>, EquipmentSlot equipmentSlot) {
    // The agent is held off while the visuals are swapped under the hero.
    SetAgentEnabled(false);
    SetAgentEnabled(true);
    if (equipmentSlot == EquipmentSlot::ArmR)
        SetTrigger(R_EQUIP_TRIGGER);
    else if (equipmentSlot == EquipmentSlot::ArmL)
        SetTrigger(L_EQUIP_TRIGGER);
}

void PlayerView::SetActiveHandsHolder(bool isActive, bool withAnimation) {
    _isHandsHolderActive = isActive;
    eng::Transform* root = _settings.nearHandsHolderTransform;
    eng::Transform* left = _settings.nearLeftHandHolder;
    eng::Transform* right = _settings.nearRightHandHolder;
    if (!withAnimation) {
        SetLocalX(left, -HAND_SHOWN_X);
        SetLocalX(right, HAND_SHOWN_X);
        if (root) root->gameObject()->SetActive(isActive);
        return;
    }
    // A slide in while the slide out still runs must not end with the hands hidden.
    if (left) eng::Tweens().Kill(left);
    if (right) eng::Tweens().Kill(right);
    if (root) root->gameObject()->SetActive(true);
    float from = isActive ? HAND_HIDDEN_X : HAND_SHOWN_X;
    float to = isActive ? HAND_SHOWN_X : HAND_HIDDEN_X;
    if (left) {
        SetLocalX(left, -from);
        eng::tween::LocalMoveAxis(*left, 0, -to, HAND_SLIDE_SECONDS).SetEase(eng::Ease::OutSine).SetId(left);
    }
    if (right) {
        SetLocalX(right, from);
        auto slide = eng::tween::LocalMoveAxis(*right, 0, to, HAND_SLIDE_SECONDS).SetEase(eng::Ease::OutSine);
        slide.SetId(right);
        if (!isActive && root) {
            eng::Ref<eng::SceneObject> rootObject(root->gameObject());
            slide.OnComplete([rootObject] {
                if (rootObject) rootObject->SetActive(false);
            });
        }
    } else if (!isActive && root) {
        root->gameObject()->SetActive(false);
    }
}

void PlayerView::SetActiveBackLight(bool isActive) {
    _isBackLightActive = isActive;
    eng::Transform* light = _settings.equipModeBackLight;
    if (!light) return;
    eng::SceneObject* object = light->gameObject();
    auto* sprite = object->GetComponent<eng::SpriteRenderer>();
    if (isActive) object->SetActive(true);
    if (!sprite) {
        object->SetActive(isActive);
        return;
    }
    eng::Ref<eng::SpriteRenderer> ref(sprite);
    auto fade = eng::Tweens().To<float>(
        [ref] { return ref ? ref->color.a : 0.0f; },
        [ref](float a) {
            if (ref) ref->color.a = a;
        },
        isActive ? 1.0f : 0.0f, BACK_LIGHT_FADE_SECONDS);
    fade.SetLivenessCheck(eng::tween::AliveWhile(object));
    if (!isActive) {
        eng::Ref<eng::SceneObject> lightObject(object);
        fade.OnComplete([lightObject] {
            if (lightObject) lightObject->SetActive(false);
        });
    }
}

void PlayerView::SetActiveFarPlayerBody(bool isActive) {
    if (_settings.bodyTransform) _settings.bodyTransform->gameObject()->SetActive(isActive);
}

void PlayerView::LookToTarget(const glm::vec3& currentAttackEnemyMovePoint) {
    eng::Transform* facing = _settings.nearCameraFollowTransform;
    if (!facing) return;
    glm::vec3 own = facing->position();
    float yaw = glm::degrees(std::atan2(own.x - currentAttackEnemyMovePoint.x, own.z - currentAttackEnemyMovePoint.z)) -
                180.0f;
    facing->SetRotation(eng::Euler(0.0f, yaw, 0.0f));
}

void PlayerView::ResetLookToTarget() {
    if (_settings.nearCameraFollowTransform) _settings.nearCameraFollowTransform->localRotation = eng::IDENTITY_ROTATION;
}

void PlayerView::SetInDodge(bool value) {
    if (_playerController) _playerController->IsInDodge(value);
}

void PlayerView::OnMeleeHitHandler() {
    if (_playerController) _playerController->HitCurrentEnemy(true);
}

void PlayerView::OnRangedHitHandler() {
    if (_playerController) _playerController->HitCurrentEnemy(false);
}

void PlayerView::OnAttackEndHandler() {
    if (_playerController) _playerController->IsInAction(false);
}

void PlayerView::OnDodgeAnimationEndHandler() {
    if (!_playerController) return;
    _playerController->IsInAction(false);
    // The clip's end closes its dodge window even when its own end-of-window event was skipped.
    _playerController->IsInDodge(false);
}

void PlayerView::OnReceiveDamageAnimationEndHandler() {
    if (_playerController) _playerController->IsInAction(false);
}

void PlayerView::OnDieAnimationCompleteHandler() {
    eng::Log::Info(">>> OnDieAnimationCompleteHandler");
    if (_playerController) _playerController->OnDieAnimationComplete.Raise(_playerController);
}

void PlayerView::OnDestroy() {
    Detach();
    if (_playerController) _playerController->Dispose();
}

void PlayerView::SetTrigger(const char* name) {
    // Every other clip cuts a dodge short, and with it the dodge window.
    if (_playerController && std::strcmp(name, LEFT_DODGE_TRIGGER) != 0 && std::strcmp(name, RIGHT_DODGE_TRIGGER) != 0)
        _playerController->IsInDodge(false);
    if (_settings.animator) _settings.animator->SetTrigger(name);
}

void PlayerView::SetAgentEnabled(bool enabled) {
    if (_settings.navMeshAgent) _settings.navMeshAgent->SetEnabled(enabled);
}

void PlayerView::Attach() {
    if (_isAttached || !_playerController) return;
    _isAttached = true;
    _playerController->OnEquipmentChanged.Add(this, &PlayerView::OnEquipmentChangedHandler);
    PlayerAnimationEventsListener* listener = _settings.playerAnimationEventsListener;
    if (!listener) {
        eng::LogError("The hero view has no animation events listener: its blows and dodges will not land");
        return;
    }
    _attachedListener.Reset(listener);
    listener->OnHit.Add(this, &PlayerView::OnMeleeHitHandler);
    listener->OnDieAnimationEnd.Add(this, &PlayerView::OnDieAnimationCompleteHandler);
    listener->OnDodge.Add(this, &PlayerView::SetInDodge);
    listener->OnAttackAnimationEnd.Add(this, &PlayerView::OnAttackEndHandler);
    listener->OnDodgeAnimationEnd.Add(this, &PlayerView::OnDodgeAnimationEndHandler);
    listener->OnReceiveDamageAnimationEnd.Add(this, &PlayerView::OnReceiveDamageAnimationEndHandler);
}

void PlayerView::Detach() {
    if (!_isAttached) return;
    _isAttached = false;
    if (_playerController) _playerController->OnEquipmentChanged.Remove(this, &PlayerView::OnEquipmentChangedHandler);
    PlayerAnimationEventsListener* listener = _attachedListener.Get();
    _attachedListener.Reset();
    if (!listener) return;
    listener->OnHit.Remove(this, &PlayerView::OnMeleeHitHandler);
    listener->OnDieAnimationEnd.Remove(this, &PlayerView::OnDieAnimationCompleteHandler);
    listener->OnDodge.Remove(this, &PlayerView::SetInDodge);
    listener->OnAttackAnimationEnd.Remove(this, &PlayerView::OnAttackEndHandler);
    listener->OnDodgeAnimationEnd.Remove(this, &PlayerView::OnDodgeAnimationEndHandler);
    listener->OnReceiveDamageAnimationEnd.Remove(this, &PlayerView::OnReceiveDamageAnimationEndHandler);
}
