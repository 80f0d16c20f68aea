#pragma once

#include "GameCore/Stats/EquipmentSlot.h"
#include "Interfaces/IWarriorView.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/SceneObject.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace eng {
class Animator;
class DiContainer;
class NavMeshAgent;
class SpriteRenderer;
class Template;
class Transform;
}  // namespace eng
class CameraManager;
class Config;
class EquipmentData;
class PlayerAnimationEventsListener;
class PlayerController;

// The hero's scene component: plays the hero's animations by trigger, walks its navigation
// agent, builds the visuals of the equipped items on the far body and in the first-person hands,
// slides the hands in and out, fades the inventory back light, turns the first-person view
// toward the target and rolls the first-person camera with the hands' sway. PlayerController
// drives it.
class PlayerView : public eng::Component, public IWarriorView {
public:
    // Local x of the first-person hands when shown, and where they slide out to.
    static constexpr float HAND_SHOWN_X = 1.2f;
    static constexpr float HAND_HIDDEN_X = 2.2f;
    static constexpr float HAND_SLIDE_SECONDS = 0.2f;
    static constexpr float BACK_LIGHT_FADE_SECONDS = 0.2f;
    // The camera leans against the hands' sway by this share of it.
    static constexpr float CAMERA_ROLL_FACTOR = -0.7f;
    // The object layer of the far copies of the items.
    static constexpr const char* PLAYER_CHARACTER_LAYER = "PlayerCharacter";
    using EquipmentViewObjects = std::vector<eng::Ref<eng::SceneObject>>;

    // The serialized fields; scene content, not owned, any may be none.
    struct Settings {
        eng::Transform* bodyTransform = nullptr;  // the third-person ("far") body
        eng::Animator* animator = nullptr;        // the hero's controller ("Animators/Hero")
        PlayerAnimationEventsListener* playerAnimationEventsListener = nullptr;  // on the animator's object
        eng::NavMeshAgent* navMeshAgent = nullptr;
        // Root of the first-person hands; its parent's local roll is the hands' sway.
        eng::Transform* nearHandsHolderTransform = nullptr;
        eng::Transform* headEquipHolder = nullptr;       // far copy of the body item
        eng::Transform* leftHandEquipHolder = nullptr;   // far copy of the left-arm item
        eng::Transform* rightHandEquipHolder = nullptr;  // far copy of the right-arm item
        eng::Transform* nearLeftHandWeaponHolder = nullptr;   // near copy of the left-arm item
        eng::Transform* nearRightHandWeaponHolder = nullptr;  // near copy of the right-arm item
        eng::Transform* nearLeftHandHolder = nullptr;   // slid along local x
        eng::Transform* nearRightHandHolder = nullptr;  // slid along local x
        eng::Transform* nearCameraFollowTransform = nullptr;  // the first-person facing
        eng::SpriteRenderer* nearLeftHandSprite = nullptr;
        eng::SpriteRenderer* nearRightHandSprite = nullptr;
        eng::Transform* equipModeBackLight = nullptr;  // with a sprite renderer
    };

    // Never raised by the view; PlayerController attaches its LevelEndReachedHandler.
    eng::Event<> OnTargetPositionReached;

    PlayerView() = default;
    explicit PlayerView(const Settings& settings) : _settings(settings) {}

    void Inject(eng::DiContainer& container) override;

    IDamagable* Damagable() override { return _damagable; }
    void Damagable(IDamagable* value) { _damagable = value; }
    IAttacker* Attacker() override { return _attacker; }
    void Attacker(IAttacker* value) { _attacker = value; }

    // The hero's point on the ground plane (height 0).
    glm::vec3 BodyPosition() const;
    // The agent's velocity; zero without an agent.
    glm::vec3 Velocity() const;
    // The far body's object is active.
    bool IsFarBodyActive() const;
    eng::Animator* Animator() const { return _settings.animator; }
    eng::NavMeshAgent* NavMeshAgent() const { return _settings.navMeshAgent; }

    // Places the hero at the current stage's spawn point and hooks the model to the clip events.
    void Init(PlayerController* playerController);
    // Agent off, move, agent on.
    void SetBodyPosition(const glm::vec3& position);
    // Sets the agent's destination; the 3D distance from the view to the point.
    float UpdateMoveState(const glm::vec3& targetPosition);
    // Sets the agent's stopped flag, only while the agent is enabled and the flag differs.
    void EnableStop(bool value);

    void StartMoveAnimation();
    void StartIdleAnimation();
    void StopAnimation();
    void StartDieAnimation();
    void StartReceiveDamageAnimation();
    // target is not used; the trigger names the hand.
    void StartAttackAnimation(eng::Transform* target, bool isLeft);
    void StartDodgeAnimation(bool isLeftDodge);
    void StartGetLootAnimation();
    // Rebuilds the visuals of every slot, then sets the equip trigger of an arm slot.
    // equipmentData is not used.
    void OnEquipmentChangedHandler(std::shared_ptr<EquipmentData> equipmentData, EquipmentSlot equipmentSlot);
    // The copies the last rebuild made for the slot: the far copy first, then the near one.
    // Destroyed copies read as none.
    const EquipmentViewObjects& EquipmentViewObjectsOf(EquipmentSlot slot) const;

    // Shows or hides the first-person hands, sliding them when withAnimation.
    void SetActiveHandsHolder(bool isActive, bool withAnimation);
    // Fades the inventory view's back light in or out.
    void SetActiveBackLight(bool isActive);
    void SetActiveFarPlayerBody(bool isActive);
    // What the last calls asked for (the slides and fades may still be running).
    bool IsHandsHolderActive() const { return _isHandsHolderActive; }
    bool IsBackLightActive() const { return _isBackLightActive; }

    // Turns the first-person facing toward the ground point.
    void LookToTarget(const glm::vec3& currentAttackEnemyMovePoint);
    // The first-person facing's local rotation back to none.
    void ResetLookToTarget();

    // Clip-event handlers (through the listener).
    void SetInDodge(bool value);
    void OnMeleeHitHandler();
    void OnRangedHitHandler();
    void OnAttackEndHandler();
    void OnDodgeAnimationEndHandler();
    void OnReceiveDamageAnimationEndHandler();
    void OnDieAnimationCompleteHandler();

    // Rolls the first-person camera against the hands' sway.
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetTrigger(const char* name);
    void SetAgentEnabled(bool enabled);
    void DestroyEquipmentViews();
    void BuildEquipmentViews();
    void BuildSlotViews(EquipmentSlot slot, eng::Transform* farHolder, eng::Transform* nearHolder,
                        eng::SpriteRenderer* handSprite, bool mirrorFar);
    eng::SceneObject* MakeCopy(eng::Template* itemTemplate, eng::Transform* holder, EquipmentViewObjects& copies);
    void Attach();
    void Detach();

    Settings _settings;
    Config* _config = nullptr;                // injected; not owned
    CameraManager* _cameraManager = nullptr;  // injected; not owned
    PlayerController* _playerController = nullptr;  // not owned; outlives the view's hooks
    IDamagable* _damagable = nullptr;
    IAttacker* _attacker = nullptr;
    eng::Ref<PlayerAnimationEventsListener> _attachedListener;  // the relay Attach joined
    eng::OrderedMap<EquipmentSlot, EquipmentViewObjects> _equipmentViewObjectsData;
    int _playerCharacterLayer = -1;  // resolved by Init; -1 leaves the copies' layers alone
    bool _isAttached = false;
    bool _isHandsHolderActive = true;
    bool _isBackLightActive = false;
};
