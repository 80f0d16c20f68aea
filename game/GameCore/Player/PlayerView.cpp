/*
 * Puts the hero on the scene: model calls become animator triggers, agent moves and sliding hands,
 * and clip events travel back as calls on the model. Init binds the model, places the body, builds
 * the item copies and then attaches the handlers; OnDestroy detaches them before it disposes the
 * model. An equipment change destroys and rebuilds the copies of the three shown slots from the
 * model's live map. Clips are started through SetTrigger, which also keeps the model's dodge flag
 * in step with them.
 */
#include "GameCore/Player/PlayerView.h"

#include "BattleField/LevelPoints.h"
#include "Config/Config.h"
#include "GameCore/Player/FarWeaponItem.h"
#include "GameCore/Player/PlayerAnimationEventsListener.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Managers/CameraManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstring>

namespace {

// Handed to the animator as text: a changed spelling still compiles but no longer matches the
// animator's own trigger.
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

// Keeps y and z, and accepts a null transform so that callers need not check for a missing hand.
void SetLocalX(eng::Transform* t, float x) {
    if (t) t->SetLocalPosition({x, t->localPosition().y, t->localPosition().z});
}

// The object and its direct children; deeper ones keep the template's layers.
void SetLayerWithChildren(eng::SceneObject* root, int layer) {
    // The root must not be null; BuildSlotViews passes a copy it has just checked.
    root->layer = layer;
    for (eng::Transform* child : root->transform().children()) child->gameObject()->layer = layer;
}

// EquipmentViewObjectsOf returns a reference, so the empty answer needs an object that outlives
// the call.
const PlayerView::EquipmentViewObjects NO_EQUIPMENT_VIEW_OBJECTS;

}  // namespace

// Needed before Init: without the config BuildSlotViews makes no copies, and without the camera
// manager OnUpdate does nothing.
void PlayerView::Inject(eng::DiContainer& container) {
    _config = container.Resolve<Config>();
    _cameraManager = container.Resolve<CameraManager>();
}

// Drops the height, so distances taken from it are measured on the ground plane.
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
    _equipmentViewObjectsData.Clear();
    // A negative index is kept as the mark for an unregistered layer; BuildSlotViews then skips
    // the layer change.
    _playerCharacterLayer = eng::Layers::NameToLayer(PLAYER_CHARACTER_LAYER);
    if (_playerCharacterLayer < 0)
        eng::LogError("The object layer \"{0}\" is not registered: the hero's item copies keep their layers",
                      PLAYER_CHARACTER_LAYER);

    // A missing model, stage or spawn point ends in the same logged error, and the set-up carries
    // on from where the hero stands.
    LevelPoints* points = playerController ? playerController->CurrentLevelLevelPoints() : nullptr;
    if (points && points->SpawnPoint)
        SetBodyPosition(points->SpawnPoint->position());
    else
        eng::LogError("The current stage has no spawn point: the hero stays where it stands");

    // Called by hand to build the first copies. None matches neither arm, so no equip clip plays
    // at start-up.
    OnEquipmentChangedHandler(nullptr, EquipmentSlot::None);
    Attach();
}

// The agent is off while the transform jumps, so the two do not contend for the position. It ends
// up enabled, whatever its state was before.
void PlayerView::SetBodyPosition(const glm::vec3& position) {
    SetAgentEnabled(false);
    transform().SetPosition(position);
    SetAgentEnabled(true);
}

// The result is the straight line, not the length of the path: from (0, 0, 0) to (3, 0, 4) it is 5
// even if the agent must walk round something. Height counts too, so a point on another level
// never gives zero.
float PlayerView::UpdateMoveState(const glm::vec3& targetPosition) {
    if (_settings.navMeshAgent) _settings.navMeshAgent->SetDestination(targetPosition);
    return eng::Distance(transform().position(), targetPosition);
}

// A request made while the agent is disabled is dropped, not remembered; the caller has to repeat
// it once the agent is on again.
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

// The transform is ignored: only the side picks the clip, and the facing is set separately by
// LookToTarget.
void PlayerView::StartAttackAnimation(eng::Transform*, bool isLeft) {
    SetTrigger(isLeft ? L_ATTACK_TRIGGER : R_ATTACK_TRIGGER);
}

// Only starts the clip. The dodge window itself is opened by the clip's OnDodge event, through
// SetInDodge.
void PlayerView::StartDodgeAnimation(bool isLeftDodge) {
    SetTrigger(isLeftDodge ? LEFT_DODGE_TRIGGER : RIGHT_DODGE_TRIGGER);
}

void PlayerView::StartGetLootAnimation() { SetTrigger(GET_LOOT_TRIGGER); }

// The item argument is not read, because the copies are built from the model's map; the map must
// therefore be updated before the event is raised.
void PlayerView::OnEquipmentChangedHandler(std::shared_ptr<EquipmentData>, EquipmentSlot equipmentSlot) {
    // The agent is held off while the visuals are swapped under the hero.
    SetAgentEnabled(false);
    DestroyEquipmentViews();
    BuildEquipmentViews();
    SetAgentEnabled(true);
    // The item plays no part in this choice, so emptying an arm starts the same clip as filling
    // it.
    if (equipmentSlot == EquipmentSlot::ArmR)
        SetTrigger(R_EQUIP_TRIGGER);
    else if (equipmentSlot == EquipmentSlot::ArmL)
        SetTrigger(L_EQUIP_TRIGGER);
}

// The reference points into the map and is valid only until the next equipment change rebuilds the
// copies.
const PlayerView::EquipmentViewObjects& PlayerView::EquipmentViewObjectsOf(EquipmentSlot slot) const {
    const EquipmentViewObjects* copies = _equipmentViewObjectsData.Find(slot);
    return copies ? *copies : NO_EQUIPMENT_VIEW_OBJECTS;
}

void PlayerView::DestroyEquipmentViews() {
    // A copy already destroyed elsewhere reads as null through its Ref and is skipped.
    for (auto& [slot, copies] : _equipmentViewObjectsData)
        for (const eng::Ref<eng::SceneObject>& copy : copies)
            if (eng::SceneObject* object = copy.Get()) eng::Destroy(object);
    _equipmentViewObjectsData.Clear();
}

void PlayerView::BuildEquipmentViews() {
    // The right arm's far copy and the left arm's near copy face the other way.
    BuildSlotViews(EquipmentSlot::ArmR, _settings.rightHandEquipHolder, _settings.nearRightHandWeaponHolder,
                   _settings.nearRightHandSprite, true);
    BuildSlotViews(EquipmentSlot::ArmL, _settings.leftHandEquipHolder, _settings.nearLeftHandWeaponHolder,
                   _settings.nearLeftHandSprite, false);
    // With no hand sprite and no near holder, the body gets a far copy only, left unmirrored.
    BuildSlotViews(EquipmentSlot::Body, _settings.headEquipHolder, nullptr, nullptr, false);
}

// Picks the template id, sets the hand sprite, then records the copies it makes under the slot.
void PlayerView::BuildSlotViews(EquipmentSlot slot, eng::Transform* farHolder, eng::Transform* nearHolder,
                                eng::SpriteRenderer* handSprite, bool mirrorFar) {
    const std::shared_ptr<EquipmentData>* held =
        _playerController ? _playerController->PlayerEquipments().Find(slot) : nullptr;
    // The slot may be absent from the map or present with a null item; both count as empty.
    const bool holdsItem = held && *held;
    std::string id;
    if (holdsItem) {
        id = (*held)->Id();
    } else if (_config) {
        // An empty slot has an id of its own in the config, so it can show a template as well.
        auto empty = _config->EmptyEquipmentSlotsId().find(slot);
        if (empty != _config->EmptyEquipmentSlotsId().end()) id = empty->second;
    }

    if (handSprite && _config) {
        const std::vector<const eng::Sprite*>& sprites = _config->NearHandSprites();
        // Sprite 1 is the hand holding an item, sprite 0 the empty hand. With a list of one
        // sprite, a holding hand gets index 1, fails the range check and shows none.
        const std::size_t index = holdsItem ? 1 : 0;
        handSprite->sprite = index < sprites.size() ? sprites[index] : nullptr;
    }

    // The entry is made before the early returns, so a slot without a template still has an empty
    // list. MakeCopy fills this list in place.
    EquipmentViewObjects& copies = _equipmentViewObjectsData.Set(slot, {});
    if (!_config) return;
    auto found = _config->EquipmentsPrefabs().find(id);
    eng::Template* itemTemplate = found != _config->EquipmentsPrefabs().end() ? found->second : nullptr;
    if (!itemTemplate) {
        eng::LogError("No equipment template for {0}: the hero shows nothing in slot {1}", id, ToString(slot));
        return;
    }

    if (eng::SceneObject* farCopy = MakeCopy(itemTemplate, farHolder, copies)) {
        // Only the far copy changes layer; the near copy keeps those of its template.
        if (_playerCharacterLayer >= 0) SetLayerWithChildren(farCopy, _playerCharacterLayer);
        if (mirrorFar)
            if (auto* item = farCopy->GetComponent<FarWeaponItem>()) item->SetHand(false);
    }
    if (slot == EquipmentSlot::Body) return;
    if (eng::SceneObject* nearCopy = MakeCopy(itemTemplate, nearHolder, copies)) {
        // For ArmL the flag is false, so the far copy was left alone and the near one is turned
        // here; for ArmR it is the reverse.
        if (!mirrorFar)
            if (auto* item = nearCopy->GetComponent<FarWeaponItem>()) item->SetHand(false);
    }
}

eng::SceneObject* PlayerView::MakeCopy(eng::Template* itemTemplate, eng::Transform* holder,
                                       EquipmentViewObjects& copies) {
    if (!holder) return nullptr;
    eng::SceneObject* copy = eng::Engine::Current().Instantiate(itemTemplate, holder);
    // DestroyEquipmentViews finds copies only through this list; one left out would stay on the
    // holder after the next rebuild.
    if (copy) copies.emplace_back(copy);
    return copy;
}

void PlayerView::SetActiveHandsHolder(bool isActive, bool withAnimation) {
    // Records the requested state at once, so during a hiding slide it is already false while the
    // hands are still visible.
    _isHandsHolderActive = isActive;
    eng::Transform* root = _settings.nearHandsHolderTransform;
    eng::Transform* left = _settings.nearLeftHandHolder;
    eng::Transform* right = _settings.nearRightHandHolder;
    // A slide still running would carry the hands on after this call.
    if (left) eng::Tweens().Kill(left);
    // The right hand's slide also switches the holder off when it ends, so a hide left running
    // would blank hands that were just shown again.
    if (right) eng::Tweens().Kill(right);
    if (!withAnimation) {
        // The hands go to the shown position even when hiding, since here the inactive root is
        // what hides them.
        SetLocalX(left, -HAND_SHOWN_X);
        SetLocalX(right, HAND_SHOWN_X);
        if (root) root->gameObject()->SetActive(isActive);
        return;
    }
    if (root) root->gameObject()->SetActive(true);
    // A slide starts from a fixed end, not from where the hand is: showing during a hide first
    // jumps out to HAND_HIDDEN_X. The left hand uses the negated values, moving from
    // -HAND_HIDDEN_X to -HAND_SHOWN_X.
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
            // The holder may be destroyed before the slide ends; the Ref then reads as empty,
            // where a raw pointer would dangle.
            eng::Ref<eng::SceneObject> rootObject(root->gameObject());
            slide.OnComplete([rootObject] {
                if (rootObject) rootObject->SetActive(false);
            });
        }
    } else if (!isActive && root) {
        // Without a right hand there is no slide to wait for, so the holder goes off immediately.
        root->gameObject()->SetActive(false);
    }
}

void PlayerView::SetActiveBackLight(bool isActive) {
    _isBackLightActive = isActive;
    eng::Transform* light = _settings.equipModeBackLight;
    if (!light) return;
    eng::SceneObject* object = light->gameObject();
    auto* sprite = object->GetComponent<eng::SpriteRenderer>();
    // Without a sprite there is nothing to fade, so the light is switched directly.
    if (!sprite) {
        object->SetActive(isActive);
        return;
    }
    // A fade out still running would hide the light after it was shown again.
    eng::Tweens().Kill(sprite);
    // Switched on before the fade so that it can be seen; when hiding, the object stays active
    // until the fade has finished.
    if (isActive) object->SetActive(true);
    // No ease of its own: the tween facility's default.
    auto fade = eng::tween::Fade(*sprite, isActive ? 1.0f : 0.0f, BACK_LIGHT_FADE_SECONDS);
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
    glm::vec3 own = transform().position();
    // Yaw 0 faces +z. From the origin, a target at (0, 0, 5) gives atan2(0, -5) = 180, less 180 is
    // 0; one at (5, 0, 0) gives -90, less 180 is -270, the same turn as 90. Height is left out, so
    // the view does not tilt.
    float yaw = glm::degrees(std::atan2(own.x - currentAttackEnemyMovePoint.x, own.z - currentAttackEnemyMovePoint.z)) -
                180.0f;
    facing->SetRotation(eng::Euler(0.0f, yaw, 0.0f));
}

void PlayerView::ResetLookToTarget() {
    // Resets the local rotation, so the view falls back to its parent's heading, while
    // LookToTarget sets a world rotation.
    if (_settings.nearCameraFollowTransform) _settings.nearCameraFollowTransform->SetLocalRotation(eng::IDENTITY_ROTATION);
}

void PlayerView::SetInDodge(bool value) {
    if (_playerController) _playerController->IsInDodge(value);
}

// The blow lands at the clip's hit event, not when the attack starts, so a clip cut off before
// that event deals nothing.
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

void PlayerView::OnUpdate() {
    eng::Transform* hands = _settings.nearHandsHolderTransform;
    eng::Transform* sway = hands ? hands->parent() : nullptr;
    if (!sway || !_cameraManager) return;
    float roll = sway->localEulerAngles().z;  // 0..360
    // Folds the angle into -180..180, so a slight tilt to either side stays small: 350 becomes
    // -10, and 10 stays 10. Unfolded, the camera would swing by 350 times the factor.
    if (roll > 180.0f) roll -= 360.0f;
    _cameraManager->RotateFirstCamera(roll * CAMERA_ROLL_FACTOR);
}

void PlayerView::OnDestroy() {
    // Handlers come off first, so nothing the model raises while it is disposed reaches this view.
    Detach();
    if (_playerController) _playerController->Dispose();
}

// The window is closed when the next clip is requested, because a dodge cut short may never send
// its own end event. Even an arm's equip clip ends it.
void PlayerView::SetTrigger(const char* name) {
    // Every other clip cuts a dodge short, and with it the dodge window.
    if (_playerController && std::strcmp(name, LEFT_DODGE_TRIGGER) != 0 && std::strcmp(name, RIGHT_DODGE_TRIGGER) != 0)
        _playerController->IsInDodge(false);
    // Comes after the flag is cleared, so the model's state is right even without an animator.
    if (_settings.animator) _settings.animator->SetTrigger(name);
}

void PlayerView::SetAgentEnabled(bool enabled) {
    if (_settings.navMeshAgent) _settings.navMeshAgent->SetEnabled(enabled);
}

void PlayerView::Attach() {
    // A second call must not add the handlers again, or one hit event would land two blows.
    if (_isAttached || !_playerController) return;
    // Set before the listener check, so that Detach still removes the equipment handler when there
    // is no listener.
    _isAttached = true;
    _playerController->OnEquipmentChanged.Add(this, &PlayerView::OnEquipmentChangedHandler);
    PlayerAnimationEventsListener* listener = _settings.playerAnimationEventsListener;
    if (!listener) {
        eng::LogError("The hero view has no animation events listener: its blows and dodges will not land");
        return;
    }
    // Remembers the very listener subscribed to, so Detach works on that one and skips it if it
    // has been destroyed.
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
    // These mirror the list in Attach; a handler added there needs its removal here, or the
    // listener could call a destroyed view.
    listener->OnHit.Remove(this, &PlayerView::OnMeleeHitHandler);
    listener->OnDieAnimationEnd.Remove(this, &PlayerView::OnDieAnimationCompleteHandler);
    listener->OnDodge.Remove(this, &PlayerView::SetInDodge);
    listener->OnAttackAnimationEnd.Remove(this, &PlayerView::OnAttackEndHandler);
    listener->OnDodgeAnimationEnd.Remove(this, &PlayerView::OnDodgeAnimationEndHandler);
    listener->OnReceiveDamageAnimationEnd.Remove(this, &PlayerView::OnReceiveDamageAnimationEndHandler);
}
