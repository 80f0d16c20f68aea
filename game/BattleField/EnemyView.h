#pragma once

#include "BattleField/EnemyType.h"
#include "GameCore/Stats/Stats.h"
#include "GameCore/Stats/StatsType.h"
#include "Interfaces/IAttacker.h"
#include "Interfaces/IDamagable.h"
#include "Interfaces/ILootable.h"
#include "Interfaces/IWarriorView.h"
#include "State/WarriorStateMachine/EnumStateMachine.h"
#include "State/WarriorStateMachine/WarriorState.h"
#include "System/SerializableDictionary.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Animator;
class DiContainer;
class NavMeshAgent;
class Rigidbody;
class Template;
class Transform;
}  // namespace eng
class BattleManager;
class ComponentPoolFactory;
class Config;
class EquipmentData;
class PlayerAnimationEventsListener;
class PlayerController;
class SaveGameModel;
class SceneObjectsHolder;
class UiManager;

// One enemy on the battlefield: its stat table, agent, animator and six-state machine. It strikes
// the hero in melee or shoots arrows along a curve, takes the hero's blows through its armour,
// flings its body parts as a ragdoll when it dies and rolls for loot. It is its own fighter view,
// damage target, attacker and loot source.
//
// Lifecycle: the machine is built on start (Init); before that the enemy has no machine and 0
// health, and destroying it is harmless. Disabling pauses the machine's ticks, enabling resumes
// them. Destruction disposes the machine and leaves the clip-event relay.
class EnemyView : public eng::Component,
                  public IWarriorView,
                  public IDamagable,
                  public IAttacker,
                  public ILootable {
public:
    using StatsTable = SerializableDictionary<StatsType, float>;

    // The serialized fields, as content sets them. Every reference is scene content in the
    // enemy's own hierarchy (not owned); the optional ones may be none.
    struct Settings {
        ComponentPoolFactory* arrowPool = nullptr;  // needed only with ranged damage
        ::EnemyType enemyType = ::EnemyType::PeasantWithClub;
        eng::Animator* animator = nullptr;
        PlayerAnimationEventsListener* animationEventsListener = nullptr;
        StatsTable statsDictionary;
        eng::Transform* shootPoint = nullptr;              // where arrows start
        eng::Template* lootDropIconPrefab = nullptr;       // root carries LootDropIconUi
        eng::Template* lootDropIconWorldPrefab = nullptr;  // root carries LootDropIcon
        eng::NavMeshAgent* navMeshAgent = nullptr;
        eng::Transform* rootBones = nullptr;     // every active rigid body at or under it is a ragdoll part
        eng::Transform* healthHolder = nullptr;  // holds the health bar; shown only in melee
        eng::Template* additionalBoneParticle = nullptr;  // optional effect at each part on death
    };

    static constexpr float RAGDOLL_LIFETIME = 3.0f;     // seconds a flung part lives
    static constexpr float DISAPPEAR_DELAY = 1.0f;      // unscaled seconds after the death clip
    static constexpr float ARROW_FLIGHT_TIME = 0.75f;   // seconds
    static constexpr int ARROW_PATH_RESOLUTION = 10;

    EnemyView() = default;
    explicit EnemyView(Settings settings);
    ~EnemyView() override;

    // The stage number this enemy belongs to; written by BattleManager at registration.
    int LocationIndex = 0;

    // IWarriorView: the enemy answers both with itself.
    IDamagable* Damagable() override { return this; }
    IAttacker* Attacker() override { return this; }

    ::EnemyType EnemyType() const { return _enemyType; }
    const StatsTable& StatsDictionary() const { return _statsDictionary; }
    // Built on start; all five stats 0 before.
    ::Stats& Stats() { return _stats; }
    const ::Stats& Stats() const { return _stats; }
    float CurrentHealth() const override { return _currentHealth; }
    // Stores the value and raises OnHealthChanged.
    void SetCurrentHealth(float value);
    float MaxHealth() const override { return _maxHealth; }
    bool IsDead() const { return _currentHealth <= 0.0f; }
    // The RangeDamage stat is above 0.
    bool IsHaveRangeAttack() const;
    // Seconds between attacks: 2.5 - 2.5 * clamp(AttackSpeed, -2, 0.75).
    float AttackCooldown() const;
    eng::Transform& BodyTransform() const { return transform(); }
    // The world position at height 0.
    glm::vec3 BodyPosition() const;
    // Idle before start-up.
    WarriorState CurrentState() const;
    // The item of the last loot drop; may be none.
    const std::shared_ptr<EquipmentData>& LootData() const { return _lootData; }

    // One blow of raw damage: armour (at least a quarter lands), the floating number, and at zero
    // health the ragdoll, Dead, the agent off and OnDie. Ignored once dead, so OnDie comes once.
    // Counts while the battle is paused.
    void TakeDamage(float damage, bool isMelee) override;
    // A melee blow (it lands at the clip's hit event) or an arrow toward targetPosition + (0, 2, 0).
    // damage plays no part: the stats are read when the blow lands. OnComplete may be empty; it
    // runs when an arrow lands.
    void StartAttackAnimation(const glm::vec3& targetPosition, float damage, bool isMelee,
                              std::function<void()> OnComplete = {});
    // Sets the agent's destination; returns the straight 3D distance to the point.
    float UpdateMoveState(const glm::vec3& targetPosition);
    // The agent's stopped flag, only when the agent is enabled and the flag differs.
    void EnableStop(bool isStop);
    void SwitchState(WarriorState state);
    // Stop when true, Idle when false (the battle's pauses, one frame late).
    void DisableEnemy(bool isDisable);
    void MoveAnimation();
    void IdleAnimation();
    void StopAnimation();
    void DieAnimation();
    void SetAnimatorSpeed(float speed);
    // Shows or hides the health holder, only when its own flag differs.
    void SetActiveHealthBar(bool isActive);
    // The loot roll of a kill; overridden by the tutorial's enemy.
    void DropLoot() override;
    // Replaces the stat table; takes effect at the next start-up.
    void SetStatsDictionary(StatsTable statsDictionary);

    // A random direction within maxAngle degrees of baseDir, times length.
    static glm::vec3 GetRandomVectorWithinAngle(const glm::vec3& baseDir, float maxAngle, float length);

    void Inject(eng::DiContainer& container) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void SetMaxHealth(float value) { _maxHealth = value; }
    // Start-up: stats, health, clip-event handlers, the machine in Idle.
    virtual void Init();
    void InitStateMachine();
    void OnLootDroppedHandler(const std::shared_ptr<EquipmentData>& item);

    // What a drop does once its item is stored and OnLootDropped raised, while the enemy exists;
    // may be empty.
    using LootArrival = std::function<void()>;
    // One drop: the item's world icon jumps out of the enemy (0.5 s), then its screen icon flies to
    // the inventory button (0.5 s, opening the inventory HUD when it is not open), where the item
    // is stored (lost with the inventory full), OnLootDropped raised and onArrived called. Without
    // the icon templates or the HUD's button it arrives at once.
    void DropItem(std::shared_ptr<EquipmentData> item, LootArrival onArrived);

    // Injected; scope services, not owned. Any may be none outside a game scene.
    eng::DiContainer* _container = nullptr;
    SaveGameModel* _save = nullptr;
    UiManager* _uiManager = nullptr;
    Config* _config = nullptr;
    BattleManager* _battleManager = nullptr;
    PlayerController* _playerController = nullptr;
    SceneObjectsHolder* _sceneObjectsHolder = nullptr;

    std::shared_ptr<EquipmentData> _lootData;
    // Serialized: the icons of a dropped item, shared with the tutorial's enemy.
    eng::Template* _lootDropIconPrefab = nullptr;       // root carries LootDropIconUi
    eng::Template* _lootDropIconWorldPrefab = nullptr;  // root carries LootDropIcon

private:
    // Copies of the body parts flung by impulses; the parts themselves are hidden.
    void DropEnemyParts();
    void OnHitPlayer();
    void OnAttackHitAnimationEnd();
    void OnDieAnimationCompleteHandler();
    void FlyLootToInventory(const std::shared_ptr<EquipmentData>& item, glm::vec3 landing,
                            std::function<void()> arrive);
    void ShootArrow(const glm::vec3& targetPosition, std::function<void()> OnComplete);
    void ShowDamageNumber(float damage);
    // The calls into the hero, kept together.
    bool IsPlayerInDodge() const;
    void DamagePlayer(float damage, bool isMelee);
    float StatOf(StatsType type) const;

    // Serialized.
    ComponentPoolFactory* _arrowPool = nullptr;
    ::EnemyType _enemyType = ::EnemyType::PeasantWithClub;
    eng::Animator* _animator = nullptr;
    PlayerAnimationEventsListener* _animationEventsListener = nullptr;
    StatsTable _statsDictionary;
    eng::Transform* _shootPoint = nullptr;
    eng::NavMeshAgent* _navMeshAgent = nullptr;
    eng::Transform* _rootBones = nullptr;
    eng::Transform* _healthHolder = nullptr;
    eng::Template* additionalBoneParticle = nullptr;

    // Run time.
    float _maxHealth = 0.0f;
    ::Stats _stats;
    EnumStateMachine<WarriorState>::StatesMap _states;
    std::unique_ptr<EnumStateMachine<WarriorState>> _statemachine;  // none before start-up
    float _currentHealth = 0.0f;  // zero or below means dead; never clamped
    std::vector<eng::Rigidbody*> _rigidbodyParts;  // in the enemy's hierarchy
    bool _listenerJoined = false;
};
