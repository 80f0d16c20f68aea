#pragma once

#include "GameCore/Stats/EquipmentSlot.h"
#include "GameCore/Stats/Stats.h"
#include "Interfaces/IAttacker.h"
#include "Interfaces/IDamagable.h"
#include "SaveModels/SaveGameModel.h"
#include "State/WarriorStateMachine/EnumStateMachine.h"
#include "State/WarriorStateMachine/WarriorState.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/di/Lifecycle.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <vector>

namespace eng {
class DiContainer;
class Transform;
}  // namespace eng
class BattleManager;
class CameraManager;
class ComponentPoolFactory;
class Config;
class EnemyView;
class EquipmentData;
class LevelPoints;
class PlayerView;
class SaveManager;
class SceneObjectsHolder;
class Timer;
class UiManager;

// The hero's model: its equipped items, the eight-cell inventory, the summed stats, health, the
// state machine and the hero's events, plus its combat side (target, blows, damage, dodges).
// One per game scene. Every item change goes through it and is mirrored into the save record.
class PlayerController : public eng::IInitializable,
                         public eng::IDisposable,
                         public IDamagable,
                         public IAttacker {
public:
    // Insertion-ordered; the inventory screen shares the live map and array, so they are only
    // ever changed in place.
    using EquipmentMap = eng::OrderedMap<EquipmentSlot, std::shared_ptr<EquipmentData>>;
    using InventoryCells = std::array<std::shared_ptr<EquipmentData>, SaveGameModel::InventoryCapacity>;

    static constexpr float ATTACK_COOLDOWN = 0.5f;  // seconds

    // The hero has reached the current stage's end point.
    eng::Event<> OnTargetPositionReached;
    // A slot was filled (the item) or emptied (none).
    eng::Event<std::shared_ptr<EquipmentData>, EquipmentSlot> OnEquipmentChanged;
    // One inventory cell changed (its index), or all were cleared (-1).
    eng::Event<int> OnInventoryEquipmentChanged;
    // OnStartAttackAnimation, OnEndAttackAnimation, OnHit come from IAttacker;
    // OnDie, OnDieAnimationComplete, OnDamageTaken, OnHealthChanged from IDamagable.

    // view: the scene's hero view; not owned, may be none (then the model runs without visuals).
    explicit PlayerController(::PlayerView* view);
    ~PlayerController() override;
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    void Inject(eng::DiContainer& container);

    // Start-up: items from the save record, stats, health, the view, the machine (in Stop), the
    // tick and the record, view and camera handlers.
    void Initialize() override;
    // Detaches everything Initialize attached; a second call does nothing.
    void Dispose() override;
    // The per-frame tick (Timer::OnTick, after the machine): the debug keys.
    void Update();

    // --- model ---
    EquipmentMap& PlayerEquipments() { return _equipment; }
    InventoryCells& InventoryEquipments() { return _inventoryEquipment; }
    ::PlayerView* PlayerView() const { return _playerView; }
    void PlayerView(::PlayerView* view) { _playerView = view; }
    // The current stage's points, or none.
    LevelPoints* CurrentLevelLevelPoints() const;
    // RangeDamage above 0.001.
    bool IsHaveRangeAttack() const;
    bool PlayerOnLevelPoint() const { return _playerOnLevelPoint; }
    void PlayerOnLevelPoint(bool value) { _playerOnLevelPoint = value; }
    // The items' health plus the bought health bonus, read live from the record.
    float MaxHealth() const override;
    // The items' melee damage plus the bought damage bonus, read live from the record.
    float MeleeDamage() const;
    float RangeDamage() const;
    bool IsDead() const { return _currentHealth <= 0.0f; }
    // The items' summed table (the bought bonuses are not in it).
    const ::Stats& Stats() const { return _stats; }
    // The view's navigation velocity; zero without a view.
    glm::vec3 Velocity() const;
    // Seconds; the AttackSpeed stat plays no part.
    float AttackCooldown() const { return ATTACK_COOLDOWN; }
    float CurrentHealth() const override { return _currentHealth; }
    // Stores the value, then raises OnHealthChanged.
    void CurrentHealth(float value);

    // The items' sum; slots without an item count their empty-slot row.
    void UpdateStats();
    // Keeps the health share when the maximum has moved by 0.01 or more.
    void RescaleCurrentHealth();
    void OnBaseHealthChangedHandler();

    // Logs and changes nothing when the item does not list the slot.
    void SetEquipment(std::shared_ptr<EquipmentData> equipmentData, EquipmentSlot slotType);
    // An empty slot changes nothing; no rescale.
    void RemoveEquipment(EquipmentSlot equipmentSlot);
    // Every slot emptied silently (no event, no rescale).
    void ClearEquipment();
    // Writes one cell (none empties it); an index outside 0..7 logs and changes nothing.
    void SetInventoryEquipment(std::shared_ptr<EquipmentData> equipmentData, int index);
    // Stores in the lowest empty cell and returns its index; -1 (silently) when full.
    int SetInventoryEquipment(std::shared_ptr<EquipmentData> equipmentData);
    // Every cell emptied, then one OnInventoryEquipmentChanged(-1).
    void ClearInventoryEquipment();
    bool IsInventoryFull() const;
    bool IsInventoryEmpty() const;
    int GetFirstEmptyInventoryIndex() const;
    // The empty cell nearest the grid's centre (3 per row), or -1.
    int GetCenteredEmptyInventoryIndex() const;
    // An item of the target's type and level is held (inventory first, then equipped).
    bool IsHaveEquipItem(const EquipmentData& targetEquip) const;
    bool IsHaveUpgradedEquipItem(const EquipmentData& targetEquip) const;
    bool IsHaveSpecialItem() const;

    // Builds the seven states and starts the machine in Stop.
    void InitStateMachine();
    // Logs "State {0}", then switches (switching to the current state does nothing).
    void SwitchState(WarriorState newState);
    // Stop before InitStateMachine.
    WarriorState CurrentState() const;
    // Sets the agent's destination; the 3D distance from the view to the point.
    float UpdateMove(const glm::vec3& targetPosition);
    void StartMoveAnimation();
    void StartIdleAnimation();
    void StartDieAnimation();
    void StartStopAnimation();
    // Sets PlayerOnLevelPoint, then raises OnTargetPositionReached.
    void LevelEndReachedHandler();

    // Camera blends: the offset view is the inventory view, first person the battle view.
    void OnOffsetCameraStateChangedHandler(bool isOffset);
    void OnCameraBlendCompleteHandler(bool isOffset);
    void OnCameraBlendProgress(float progress);

    // --- combat ---
    // None once the enemy is destroyed.
    EnemyView* CurrentAttackedTarget() const;
    void CurrentAttackedTarget(EnemyView* target);
    // The target's position at height 0; the origin without a target.
    glm::vec3 CurrentAttackEnemyMovePoint() const;
    void LookToEnemy();
    void ResetLookToTarget();
    // Refused when the hero or the target is dead, or there is no target.
    void StartAttackAnimation(bool isLeft);
    // Refused when the hero is dead; needs no target.
    void StartDodgeAnimation(bool isLeftDodge);
    void StartGetLootAnimation();
    // Lands a blow on the target (and, with both arms armed, on one more enemy in reach).
    void HitCurrentEnemy(bool isMelee);
    // Ignored while the hero is dead or the battle paused; at least a quarter of it lands.
    void TakeDamage(float damage, bool isMelee) override;
    void RevivePlayer();
    bool IsInAction() const { return _isInAction; }
    void IsInAction(bool value) { _isInAction = value; }
    bool IsInDodge() const { return _isInDodge; }
    void IsInDodge(bool value) { _isInDodge = value; }
    void SetInDodge(bool inDodge) { _isInDodge = inDodge; }
    void EndAction() { _isInAction = false; }
    void DieAnimationComplete();
    void EndAttackAnimation();
    // Stop when true, Idle when false (a dead hero stays dead).
    void SetPause(bool isPause);

private:
    std::shared_ptr<EquipmentData> MakeStoredItem(const EquipmentSaveData& saved) const;
    void AddRowStats(const std::string& equipmentId);
    void ShowDamageNumber(float damage);
    // Raises OnDie and switches through the level-end pause into Dead.
    void Die();
    template <typename F>
    bool AnyItem(F&& match) const;

    ::PlayerView* _playerView = nullptr;  // scene object; not owned, may be none
    eng::Ref<EnemyView> _currentAttackedTarget;
    bool _playerOnLevelPoint = false;
    bool _isInDodge = false;
    bool _isInAction = false;
    EquipmentMap _equipment;
    InventoryCells _inventoryEquipment;

    // Injected; the scopes outlive the model.
    SaveGameModel* _save = nullptr;
    Timer* _timer = nullptr;
    BattleManager* _battleManager = nullptr;
    Config* _config = nullptr;
    UiManager* _uiManager = nullptr;
    SceneObjectsHolder* _sceneObjectsHolder = nullptr;
    SaveManager* _saveManager = nullptr;
    eng::DiContainer* _container = nullptr;
    CameraManager* _cameraManager = nullptr;

    ::Stats _stats;
    float _currentHealth = 0.0f;
    EnumStateMachine<WarriorState>::StatesMap _states;
    std::unique_ptr<EnumStateMachine<WarriorState>> _statemachine;
    float _prevMaxHealth = 0.0f;
    ComponentPoolFactory* _damageFlyInfoPool = nullptr;  // scene object; may be none
    std::vector<EnemyView*> _enemiesInRange;             // storage kept for the second enemy of a blow
    bool _isInitialized = false;
    bool _isAttached = false;  // the handlers of Initialize are attached
};
