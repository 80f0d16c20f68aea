/*
 * Holds the hero's model: equipment, inventory, stats, health and state machine, and passes orders
 * on to the view. Initialize restores the items from the save record, derives stats and health,
 * then attaches the event handlers that Dispose removes. Later item changes are written to both
 * the model and the record, because UpdateStats and the searches for an empty cell read the
 * record. In a fight, HitCurrentEnemy deals the hero's blows and TakeDamage receives them, ending
 * in Die when health runs out. SwitchState guards the state changes, above all those of a dead
 * hero.
 */
#include "GameCore/Player/PlayerController.h"

#include "BattleField/EnemyView.h"
#include "BattleField/FlyDamageInfo.h"
#include "BattleField/LevelPoints.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerScreens.h"
#include "GameCore/Player/PlayerView.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Managers/BattleManager.h"
#include "Managers/CameraManager.h"
#include "State/PlayerStateMachine/PlayerStateDead.h"
#include "State/PlayerStateMachine/PlayerStateIdle.h"
#include "State/PlayerStateMachine/PlayerStateMeleeAttack.h"
#include "State/PlayerStateMachine/PlayerStateMoveToEnemy.h"
#include "State/PlayerStateMachine/PlayerStateMoveToLevelEnd.h"
#include "State/PlayerStateMachine/PlayerStateRangeAttack.h"
#include "State/PlayerStateMachine/PlayerStateStop.h"
#include "System/ComponentPoolFactory.h"
#include "System/SaveManager.h"
#include "System/SceneObjectsHolder.h"
#include "System/Timer.h"
#include "UI/MVP/UiManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputDevice.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Ranged damage up to this counts as none.
constexpr float RANGE_ATTACK_THRESHOLD = 0.001f;
// In points of health: smaller changes of the maximum leave current health alone.
constexpr float RESCALE_THRESHOLD = 0.01f;
// At least this share of a blow gets through armour.
constexpr float MIN_DAMAGE_SHARE = 0.25f;
// Progress of the camera blend past which the hands replace the far body, and below it the point
// past which the far body comes back.
constexpr float BLEND_HANDS_IN_PROGRESS = 0.8f;
constexpr float BLEND_FAR_BODY_PROGRESS = 0.25f;
// Heights above the body position between which a damage number rises.
constexpr float DAMAGE_NUMBER_START_HEIGHT = 2.0f;
constexpr float DAMAGE_NUMBER_END_HEIGHT = 5.5f;
constexpr int DEBUG_COINS = 100;

constexpr EquipmentSlot STAT_SLOTS[] = {EquipmentSlot::ArmR, EquipmentSlot::ArmL, EquipmentSlot::Body};

// A statistic the table does not hold counts as 0.
float StatOf(const Stats& stats, StatsType type) {
    const StatValue* value = stats.GetStat(type);
    return value ? value->Value() : 0.0f;
}

}  // namespace

PlayerController::PlayerController(::PlayerView* view) : _playerView(view) {}

// The scope disposes the model before freeing it; the Timer may be gone by now.
PlayerController::~PlayerController() = default;

void PlayerController::Inject(eng::DiContainer& container) {
    _save = container.Resolve<SaveGameModel>();
    _timer = container.Resolve<Timer>();
    _battleManager = container.Resolve<BattleManager>();
    _config = container.Resolve<Config>();
    _uiManager = container.Resolve<UiManager>();
    _sceneObjectsHolder = container.Resolve<SceneObjectsHolder>();
    _saveManager = container.Resolve<SaveManager>();
    // Kept because the states made later in InitStateMachine are injected from it.
    _container = &container;
    _cameraManager = container.Resolve<CameraManager>();
}

void PlayerController::Initialize() {
    // Runs once per object; a second call would attach the handlers twice.
    if (_isInitialized) return;
    _isInitialized = true;

    _equipment.Clear();
    _inventoryEquipment.fill(nullptr);
    _damageFlyInfoPool = _sceneObjectsHolder ? _sceneObjectsHolder->DamageFlyInfoPool() : nullptr;
    _stats = ::Stats();
    _playerOnLevelPoint = true;

    if (_save) {
        for (int i = 0; i < SaveGameModel::InventoryCapacity; ++i) {
            auto& saved = _save->InventoryEquipments[i];
            if (!saved) continue;
            _inventoryEquipment[i] = MakeStoredItem(*saved);
            // An unknown id leaves the cell empty in the record too, so both keep agreeing.
            if (!_inventoryEquipment[i]) saved.reset();
        }
        // Collected first and erased after the loop, since erasing would disturb the map being
        // walked.
        std::vector<EquipmentSlot> unknown;
        for (auto& [slot, saved] : _save->PlayerEquipments) {
            if (auto item = MakeStoredItem(saved))
                _equipment.Set(slot, std::move(item));
            else
                unknown.push_back(slot);
        }
        for (EquipmentSlot slot : unknown) _save->PlayerEquipments.Erase(slot);
    }

    // The order matters: the maximum comes from the stats, and the hero starts with full health.
    // The previous maximum is set too, so that the first later change is scaled from the right
    // base.
    UpdateStats();
    CurrentHealth(MaxHealth());
    _prevMaxHealth = MaxHealth();

    if (_playerView) _playerView->Init(this);
    InitStateMachine();
    if (_playerView) _playerView->SetActiveHandsHolder(false, false);

    // Attached last, when the stats, the view and the states are ready for a call. Each line here
    // has its counterpart in Dispose.
    if (_timer) _timer->OnTick.Add(this, &PlayerController::Update);
    if (_save) _save->OnPlayerHealthChanged.Add(this, &PlayerController::OnBaseHealthChangedHandler);
    if (_playerView) _playerView->OnTargetPositionReached.Add(this, &PlayerController::LevelEndReachedHandler);
    if (_cameraManager) {
        _cameraManager->OnOffsetCameraStateChanged.Add(this, &PlayerController::OnOffsetCameraStateChangedHandler);
        _cameraManager->OnCameraBlendComplete.Add(this, &PlayerController::OnCameraBlendCompleteHandler);
        _cameraManager->OnCameraBlendProgress.Add(this, &PlayerController::OnCameraBlendProgress);
    }
    _isAttached = true;
}

void PlayerController::Dispose() {
    // The state machine is disposed even if the handlers were never attached. The flag below makes
    // a second call skip the removals.
    if (_statemachine) _statemachine->Dispose();
    if (!_isAttached) return;
    _isAttached = false;
    if (_timer) _timer->OnTick.Remove(this, &PlayerController::Update);
    if (_save) _save->OnPlayerHealthChanged.Remove(this, &PlayerController::OnBaseHealthChangedHandler);
    if (_playerView) _playerView->OnTargetPositionReached.Remove(this, &PlayerController::LevelEndReachedHandler);
    if (_cameraManager) {
        _cameraManager->OnOffsetCameraStateChanged.Remove(this, &PlayerController::OnOffsetCameraStateChangedHandler);
        _cameraManager->OnCameraBlendComplete.Remove(this, &PlayerController::OnCameraBlendCompleteHandler);
        _cameraManager->OnCameraBlendProgress.Remove(this, &PlayerController::OnCameraBlendProgress);
    }
}

// Runs on each timer tick and polls the keyboard: F1, F2 and S are debug aids, E opens the
// inventory.
void PlayerController::Update() {
    eng::InputDevice& input = eng::Input();
    if (input.GetKeyDown("F1")) {
        const std::pair<EquipmentType, int> items[] = {
            {EquipmentType::Torch, 1}, {EquipmentType::Mace, 1},      {EquipmentType::Sword, 1},
            {EquipmentType::Sword, 1}, {EquipmentType::Sword, 2},     {EquipmentType::BodyArmor, 1},
            {EquipmentType::BodyArmor, 2},
        };
        // Each item goes into the first empty cell. Once the inventory is full, the rest are
        // dropped.
        for (auto& [type, level] : items) SetInventoryEquipment(std::make_shared<EquipmentData>(type, level, 0));
    }
    if (input.GetKeyDown("F2") && _save) _save->Coins(_save->Coins() + DEBUG_COINS);
    if (input.GetKeyDown("S") && _saveManager && _save) _saveManager->DebugSaveGameData(*_save);
    if (input.GetKeyDown("E") && _uiManager) PlayerScreens::OpenInventory(*_uiManager);
}

// --- model ---

LevelPoints* PlayerController::CurrentLevelLevelPoints() const {
    return _battleManager ? _battleManager->CurrentLevelPoints() : nullptr;
}

// A threshold instead of a test against zero keeps a tiny rounding remainder from counting as a
// ranged weapon.
bool PlayerController::IsHaveRangeAttack() const { return RangeDamage() > RANGE_ATTACK_THRESHOLD; }

// Items plus the bonus from the record: 30 from items and 100 from the record give 130. Without a
// record only the items count.
float PlayerController::MaxHealth() const {
    return StatOf(_stats, StatsType::Health) + (_save ? _save->PlayerHealth() : 0.0f);
}

float PlayerController::MeleeDamage() const {
    return StatOf(_stats, StatsType::MeleeDamage) + (_save ? _save->PlayerDamage() : 0.0f);
}

// Comes from the items alone, unlike melee damage and health.
float PlayerController::RangeDamage() const { return StatOf(_stats, StatsType::RangeDamage); }

glm::vec3 PlayerController::Velocity() const { return _playerView ? _playerView->Velocity() : glm::vec3(0.0f); }

// Stores the value as given, without clamping, so a fatal blow may leave it below zero. Listeners
// are told even when the value is the same.
void PlayerController::CurrentHealth(float value) {
    _currentHealth = value;
    OnHealthChanged.Raise();
}

// Rebuilds the table from nothing, so repeated calls do not pile up. Equipped rows come from the
// record while empty slots are judged by `_equipment`, so both must be up to date before the call.
void PlayerController::UpdateStats() {
    _stats.ResetStat();
    if (_save)
        for (auto& [slot, saved] : _save->PlayerEquipments) AddRowStats(saved.Id);
    if (!_config) return;
    for (EquipmentSlot slot : STAT_SLOTS) {
        if (_equipment.Contains(slot)) continue;
        auto it = _config->EmptyEquipmentSlotsId().find(slot);
        if (it == _config->EmptyEquipmentSlotsId().end()) {
            eng::LogError("No empty-slot item for slot {0}", ToString(slot));
            continue;
        }
        AddRowStats(it->second);
    }
    // The bought bonuses are added by MaxHealth and MeleeDamage, once; the table holds the items only.
}

// Keeps the share of health when the maximum moves: 50 of 100 becomes 75 when the maximum rises to
// 150.
void PlayerController::RescaleCurrentHealth() {
    float max = MaxHealth();
    // The previous maximum stays as it was here, so a run of tiny changes adds up until it passes
    // the threshold.
    if (std::fabs(max - _prevMaxHealth) < RESCALE_THRESHOLD) return;
    // A zero previous maximum has no share to keep: the hero is full.
    float share = _prevMaxHealth > 0.0f ? std::clamp(_currentHealth / _prevMaxHealth, 0.0f, 1.0f)
                                        : (_currentHealth > 0.0f ? 1.0f : 0.0f);
    CurrentHealth(max * share);
    _prevMaxHealth = max;
}

// The bonus is read afresh by MaxHealth, so the stats table needs no rebuild.
void PlayerController::OnBaseHealthChangedHandler() { RescaleCurrentHealth(); }

// Puts an item in a slot it fits, replacing what was there. The replaced item is not returned to
// the inventory here; that is up to the caller.
void PlayerController::SetEquipment(std::shared_ptr<EquipmentData> equipmentData, EquipmentSlot slotType) {
    if (!equipmentData) {
        eng::LogError("No equipment to put in slot {0}", ToString(slotType));
        return;
    }
    const std::vector<EquipmentSlot>* slots = equipmentData->EquipmentSlots();
    // An item whose slot list cannot be found is refused like one that does not fit.
    if (!slots || std::find(slots->begin(), slots->end(), slotType) == slots->end()) {
        eng::LogError("Equipment {0} does not fit in slot {1}", equipmentData->Id(), ToString(slotType));
        return;
    }
    _equipment.Set(slotType, equipmentData);
    if (_save)
        _save->PlayerEquipments.Set(slotType,
                                    EquipmentSaveData(equipmentData->Id(), equipmentData->CurrentMergeProgress()));
    // Needs the record written above. Health is scaled before the event, so listeners see the
    // final values.
    UpdateStats();
    RescaleCurrentHealth();
    // Moved only here, since the lines above still read the item.
    OnEquipmentChanged.Raise(std::move(equipmentData), slotType);
}

// An empty slot is left alone and raises nothing. Otherwise listeners get a null item for the
// slot.
void PlayerController::RemoveEquipment(EquipmentSlot equipmentSlot) {
    if (!_equipment.Contains(equipmentSlot)) return;
    _equipment.Erase(equipmentSlot);
    if (_save) _save->PlayerEquipments.Erase(equipmentSlot);
    UpdateStats();
    OnEquipmentChanged.Raise(nullptr, equipmentSlot);
}

void PlayerController::ClearEquipment() {
    if (_save)
        for (auto& [slot, item] : _equipment) _save->PlayerEquipments.Erase(slot);
    // Comes after the loop, which takes the slots to erase from this map.
    _equipment.Clear();
    UpdateStats();
}

// Sets one cell in the record and the model. A null item empties the cell, and whatever it held is
// overwritten.
void PlayerController::SetInventoryEquipment(std::shared_ptr<EquipmentData> equipmentData, int index) {
    if (index < 0 || index >= SaveGameModel::InventoryCapacity) {
        eng::LogError(" Inventory index is out of range.");
        return;
    }
    // The record comes first because it reads the id and merge progress from the item, which is
    // moved away below.
    if (_save) {
        if (equipmentData)
            _save->InventoryEquipments[index].emplace(equipmentData->Id(), equipmentData->CurrentMergeProgress());
        else
            _save->InventoryEquipments[index].reset();
    }
    _inventoryEquipment[index] = std::move(equipmentData);
    OnInventoryEquipmentChanged.Raise(index);
}

// Returns the cell used, or -1 when the inventory is full; the item is then not stored and no
// event is raised.
int PlayerController::SetInventoryEquipment(std::shared_ptr<EquipmentData> equipmentData) {
    int index = GetFirstEmptyInventoryIndex();
    if (index < 0) return -1;
    SetInventoryEquipment(std::move(equipmentData), index);
    return index;
}

void PlayerController::ClearInventoryEquipment() {
    _inventoryEquipment.fill(nullptr);
    if (_save)
        for (auto& cell : _save->InventoryEquipments) cell.reset();
    // No cell has index -1; it stands for the whole inventory.
    OnInventoryEquipmentChanged.Raise(-1);
}

bool PlayerController::IsInventoryFull() const {
    for (auto& cell : _inventoryEquipment)
        if (!cell) return false;
    return true;
}

bool PlayerController::IsInventoryEmpty() const {
    for (auto& cell : _inventoryEquipment)
        if (cell) return false;
    return true;
}

// The record's cells and the model's agree; the record's are read as the stored truth.
int PlayerController::GetFirstEmptyInventoryIndex() const {
    for (int i = 0; i < SaveGameModel::InventoryCapacity; ++i) {
        bool empty = _save ? !_save->InventoryEquipments[i].has_value() : !_inventoryEquipment[i];
        if (empty) return i;
    }
    return -1;
}

// Picks the empty cell nearest the middle of a grid of three rows, or -1 when none is empty.
int PlayerController::GetCenteredEmptyInventoryIndex() const {
    const int count = SaveGameModel::InventoryCapacity;
    // Rounds up, so the cells fit in three rows: 9 cells give 3 columns, and 10 give 4.
    const int columns = (count + 2) / 3;
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < count; ++i) {
        bool empty = _save ? !_save->InventoryEquipments[i].has_value() : !_inventoryEquipment[i];
        if (!empty) continue;
        int row = i / columns;
        int column = i % columns;
        // The middle is row 1, column columns / 2. With 9 cells, index 4 lies there at distance 0
        // and index 0 at about 1.41.
        double distance = std::sqrt(double((row - 1) * (row - 1)) +
                                    double((column - columns / 2) * (column - columns / 2)));
        // The strict comparison gives a tie to the lowest index.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Tries the inventory first, then the equipped items, and stops at the first match. The predicate
// never sees a null item.
template <typename F>
bool PlayerController::AnyItem(F&& match) const {
    for (auto& cell : _inventoryEquipment)
        if (cell && match(*cell)) return true;
    for (auto& [slot, item] : _equipment)
        if (item && match(*item)) return true;
    return false;
}

// Matches on type and level; merge progress plays no part.
bool PlayerController::IsHaveEquipItem(const EquipmentData& targetEquip) const {
    return AnyItem([&](const EquipmentData& item) {
        return item.EquipmentType() == targetEquip.EquipmentType() && item.Level() == targetEquip.Level();
    });
}

bool PlayerController::IsHaveUpgradedEquipItem(const EquipmentData& targetEquip) const {
    return AnyItem([&](const EquipmentData& item) {
        // Only level 3 counts, whatever the level of `targetEquip`.
        return item.EquipmentType() == targetEquip.EquipmentType() && item.Level() == 3;
    });
}

bool PlayerController::IsHaveSpecialItem() const {
    return AnyItem([](const EquipmentData& item) { return item.IsSpecial(); });
}

// Builds the states once; later calls keep the existing machine.
void PlayerController::InitStateMachine() {
    if (_statemachine) return;
    auto idle = std::make_unique<PlayerStateIdle>(this);
    auto melee = std::make_unique<PlayerStateMeleeAttack>(this);
    auto moveToEnemy = std::make_unique<PlayerStateMoveToEnemy>(this);
    auto range = std::make_unique<PlayerStateRangeAttack>(this);
    auto dead = std::make_unique<PlayerStateDead>(this);
    auto stop = std::make_unique<PlayerStateStop>(this);
    auto moveToLevelEnd = std::make_unique<PlayerStateMoveToLevelEnd>(this);
    _statemachine = std::make_unique<EnumStateMachine<WarriorState>>();
    // Must come before the moves below, which leave these local pointers empty. A state that gains
    // injected dependencies needs its own line here.
    if (_container) {
        _container->InjectInto(*idle);
        _container->InjectInto(*melee);
        _container->InjectInto(*moveToEnemy);
        _container->InjectInto(*range);
        _container->InjectInto(*moveToLevelEnd);
        _container->InjectInto(*_statemachine);
    }
    _states.clear();
    _states[WarriorState::Idle] = std::move(idle);
    _states[WarriorState::MeleeAttack] = std::move(melee);
    _states[WarriorState::MoveToEnemy] = std::move(moveToEnemy);
    _states[WarriorState::RangeAttack] = std::move(range);
    _states[WarriorState::Dead] = std::move(dead);
    _states[WarriorState::Stop] = std::move(stop);
    _states[WarriorState::MoveToLevelEnd] = std::move(moveToLevelEnd);
    // The hero waits in Stop until something switches the state, which matches what CurrentState
    // reports before the machine exists.
    _statemachine->Init(WarriorState::Stop, _states);
}

// The entry point for the controller's own state changes. Refused requests are logged and
// otherwise have no effect, so callers must not assume the switch took place.
void PlayerController::SwitchState(WarriorState newState) {
    if (!_statemachine) {
        eng::LogError("State {0} requested before the hero's state machine exists", ToString(newState));
        return;
    }
    // Death is final: a dead hero may still pass through Stop into Dead, nothing else.
    if (IsDead() && newState != WarriorState::Dead &&
        (newState != WarriorState::Stop || _statemachine->CurrentState() == WarriorState::Dead)) {
        eng::LogWarning("State {0} refused: the hero is dead", ToString(newState));
        return;
    }
    eng::LogInfo("State {0}", ToString(newState));
    _statemachine->SwitchState(newState);
}

WarriorState PlayerController::CurrentState() const {
    return _statemachine ? _statemachine->CurrentState() : WarriorState::Stop;
}

float PlayerController::UpdateMove(const glm::vec3& targetPosition) {
    return _playerView ? _playerView->UpdateMoveState(targetPosition) : 0.0f;
}

void PlayerController::StartMoveAnimation() {
    if (_playerView) _playerView->StartMoveAnimation();
}

void PlayerController::StartIdleAnimation() {
    if (_playerView) _playerView->StartIdleAnimation();
}

void PlayerController::StartDieAnimation() {
    if (_playerView) _playerView->StartDieAnimation();
}

void PlayerController::StartStopAnimation() {
    if (_playerView) _playerView->StopAnimation();
}

void PlayerController::LevelEndReachedHandler() {
    // Set before the event, so that listeners already read the new value.
    _playerOnLevelPoint = true;
    OnTargetPositionReached.Raise();
}

// Entering the offset view changes the hands at once, but its back light waits for the blend to
// complete. Leaving it puts the light out straight away.
void PlayerController::OnOffsetCameraStateChangedHandler(bool isOffset) {
    if (!_playerView) return;
    if (isOffset)
        _playerView->SetActiveHandsHolder(false, true);
    else
        _playerView->SetActiveBackLight(false);
}

void PlayerController::OnCameraBlendCompleteHandler(bool isOffset) {
    if (_playerView && isOffset) _playerView->SetActiveBackLight(true);
}

// Swaps the first-person hands and the far body partway through a camera blend. Towards the offset
// camera the body appears past 0.25; on the way back it stays until 0.8, when the hands take over.
void PlayerController::OnCameraBlendProgress(float progress) {
    if (!_playerView || !_cameraManager) return;
    bool toOffset = _cameraManager->IsOffsetCameraActive();
    // Testing the body's visibility makes the swap happen once, though progress is reported
    // repeatedly.
    if (progress > BLEND_HANDS_IN_PROGRESS && !toOffset && _playerView->IsFarBodyActive()) {
        _playerView->SetActiveFarPlayerBody(false);
        _playerView->SetActiveHandsHolder(true, true);
    }
    if (progress > BLEND_FAR_BODY_PROGRESS && toOffset && !_playerView->IsFarBodyActive())
        _playerView->SetActiveFarPlayerBody(true);
}

// --- combat ---

EnemyView* PlayerController::CurrentAttackedTarget() const { return _currentAttackedTarget.Get(); }

void PlayerController::CurrentAttackedTarget(EnemyView* target) { _currentAttackedTarget.Reset(target); }

// The target's position dropped to the ground plane, so its height does not affect moving or
// looking. With no target it gives the origin, so check for a target first, as LookToEnemy does.
glm::vec3 PlayerController::CurrentAttackEnemyMovePoint() const {
    EnemyView* target = CurrentAttackedTarget();
    if (!target) return glm::vec3(0.0f);
    glm::vec3 p = target->transform().position();
    return glm::vec3(p.x, 0.0f, p.z);
}

void PlayerController::LookToEnemy() {
    if (_playerView && CurrentAttackedTarget()) _playerView->LookToTarget(CurrentAttackEnemyMovePoint());
}

void PlayerController::ResetLookToTarget() {
    if (_playerView) _playerView->ResetLookToTarget();
}

// Does nothing for a dead hero or without a living target. The action flag is set before the view
// and the listeners are called, so they can already see it. No damage is dealt here.
void PlayerController::StartAttackAnimation(bool isLeft) {
    EnemyView* target = CurrentAttackedTarget();
    if (IsDead() || !target || target->CurrentHealth() <= 0.0f) return;
    _isInAction = true;
    if (_playerView) _playerView->StartAttackAnimation(&target->transform(), isLeft);
    OnStartAttackAnimation.Raise(isLeft);
}

void PlayerController::StartDodgeAnimation(bool isLeftDodge) {
    if (IsDead()) return;
    _isInAction = true;
    if (_playerView) _playerView->StartDodgeAnimation(isLeftDodge);
}

void PlayerController::StartGetLootAnimation() {
    if (IsDead()) return;
    _isInAction = true;
    if (_playerView) _playerView->StartGetLootAnimation();
}

// Deals one blow to the current target and, with both arms equipped, to one other enemy. It then
// drops a dead target.
void PlayerController::HitCurrentEnemy(bool isMelee) {
    EnemyView* target = CurrentAttackedTarget();
    if (!target || target->CurrentHealth() <= 0.0f) return;
    // Worked out once, so both enemies take the same blow and OnHit reports the damage of a single
    // one.
    float damage = isMelee ? MeleeDamage() : RangeDamage();
    target->TakeDamage(damage, isMelee);

    // Two armed arms strike one more enemy in reach.
    if (_equipment.Contains(EquipmentSlot::ArmL) && _equipment.Contains(EquipmentSlot::ArmR) && _battleManager &&
        _config && _playerView) {
        // Taken out while in use, in case a blow lands from inside TakeDamage.
        std::vector<EnemyView*> inRange = std::move(_enemiesInRange);
        _battleManager->GetEnemiesInRange(_playerView->BodyPosition(), _config->PlayerMeleeAttackDistance(), inRange);
        for (EnemyView* enemy : inRange) {
            // `target` may be destroyed by now; it is only compared as an address. Dead enemies
            // and empty entries do not use up the extra blow.
            if (!enemy || enemy == target || enemy->CurrentHealth() <= 0.0f) continue;
            enemy->TakeDamage(damage, isMelee);
            break;
        }
        // Handed back so that the next blow can reuse the buffer.
        _enemiesInRange = std::move(inRange);
    }
    OnHit.Raise(damage);

    // The blow may have destroyed the target; the handle then reads none.
    EnemyView* stillTarget = CurrentAttackedTarget();
    if (!stillTarget || stillTarget->CurrentHealth() <= 0.0f) {
        _currentAttackedTarget.Reset();
        // A hero in Stop stays there, so a blow landing during a pause does not end it.
        if (CurrentState() != WarriorState::Stop && !IsDead()) SwitchState(WarriorState::Idle);
    }
}

void PlayerController::TakeDamage(float damage, bool isMelee) {
    // Blows that land on a dead hero or during a pause are lost, not held back for later.
    if (IsDead() || (_battleManager && _battleManager->IsPaused())) return;
    float armor = StatOf(_stats, StatsType::Armor);
    float quarter = damage * MIN_DAMAGE_SHARE;
    // Armour is subtracted, but a quarter always gets through. A blow of 10 deals 6 against armour
    // 4, and 2.5 against armour 9.
    float dealt = damage - armor > quarter ? damage - armor : quarter;
    CurrentHealth(_currentHealth - dealt);
    ShowDamageNumber(dealt);
    // Raised for the fatal blow as well, so listeners hear of the damage before OnDie.
    OnDamageTaken.Raise(dealt, isMelee);
    if (_currentHealth > 0.0f) {
        if (_playerView) _playerView->StartReceiveDamageAnimation();
        return;
    }
    Die();
}

void PlayerController::Die() {
    // BattleManager's handler sets the level-end pause, which passes the hero through Stop.
    OnDie.Raise(this);
    // Follows the event, because SwitchState would refuse the passage through Stop once the hero
    // is in Dead.
    SwitchState(WarriorState::Dead);
}

// Health comes back first: SwitchState will not take a hero who still counts as dead from Dead to
// Stop. The hero then waits in Stop for the next order.
void PlayerController::RevivePlayer() {
    CurrentHealth(MaxHealth());
    _currentAttackedTarget.Reset();
    _playerOnLevelPoint = true;
    LevelPoints* points = CurrentLevelLevelPoints();
    // Without a level or a spawn point the hero is revived where the body lies.
    if (_playerView && points && points->SpawnPoint) _playerView->SetBodyPosition(points->SpawnPoint->position());
    SwitchState(WarriorState::Stop);
}

void PlayerController::DieAnimationComplete() { OnDieAnimationComplete.Raise(this); }

void PlayerController::EndAttackAnimation() { OnEndAttackAnimation.Raise(); }

// Ending a pause leads to Idle, whatever the state was before. For a dead hero SwitchState refuses
// that.
void PlayerController::SetPause(bool isPause) { SwitchState(isPause ? WarriorState::Stop : WarriorState::Idle); }

// Returns null for an id the config does not know; Initialize then removes the entry from the
// record as well.
std::shared_ptr<EquipmentData> PlayerController::MakeStoredItem(const EquipmentSaveData& saved) const {
    if (!_config || !_config->EquipmentData().count(saved.Id)) {
        eng::LogError("Stored equipment {0} is not in the config and is dropped", saved.Id);
        return nullptr;
    }
    return std::make_shared<EquipmentData>(saved.Id, saved.MergeProgress);
}

// Adds one config row to the stats. An unknown id is logged and adds nothing.
void PlayerController::AddRowStats(const std::string& equipmentId) {
    if (!_config) return;
    auto it = _config->EquipmentData().find(equipmentId);
    if (it == _config->EquipmentData().end()) {
        eng::LogError("Equipment data for ID {0} not found in config.", equipmentId);
        return;
    }
    _stats.ChangeStat(*it->second.Stats, true);
}

void PlayerController::ShowDamageNumber(float damage) {
    if (!_damageFlyInfoPool || !_playerView) return;
    FlyDamageInfo* info = _damageFlyInfoPool->Get<FlyDamageInfo>();
    // The number is only for show: without a free one the damage still stands.
    if (!info) return;
    glm::vec3 body = _playerView->BodyPosition();
    info->Setup(damage, body + glm::vec3(0.0f, DAMAGE_NUMBER_START_HEIGHT, 0.0f), true);
    // The pool and the number are scene objects: either may be gone when the flight ends.
    eng::Ref<ComponentPoolFactory> pool(_damageFlyInfoPool);
    eng::Ref<FlyDamageInfo> ref(info);
    // The flight ends after this call has returned, so the callback holds its own copies of both
    // handles.
    info->StartFly(body + glm::vec3(0.0f, DAMAGE_NUMBER_END_HEIGHT, 0.0f), [pool, ref] {
        if (pool && ref) pool->Release(ref.Get());
    });
}
