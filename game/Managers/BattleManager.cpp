/*
 * Runs a scene's fight around two pieces of state: the list of registered enemies and the map of
 * pause flags. Initialize fills the list and attaches to the hero's events, which then drive the
 * flow. Death and reaching the stage's end both reset the items, hide the screens, end the tweens
 * and request a scene load, death after a delay. A pause acts on the hero at once and on the
 * enemies through a routine one frame later. The enemy list holds references that read as none
 * after destruction, so loops test each entry before using it.
 */
#include "Managers/BattleManager.h"

#include "BattleField/EnemyView.h"
#include "BattleField/LevelView.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Managers/InputManager.h"
#include "Managers/LootManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/InitBootManager.h"
#include "System/SceneObjectsHolder.h"
#include "System/Timer.h"
#include "Tutor/TutorialStep.h"
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/Huds/MainHud/MainHudMediator.h"
#include "UI/MVP/UiManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/TweenManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>

// Constructor and destructor are defined here because the header only forward-declares
// SaveGameModel, and the unique_ptr member needs the complete type to delete it.
BattleManager::BattleManager() = default;

BattleManager::~BattleManager() = default;

void BattleManager::Inject(eng::DiContainer& container) {
    _timer = container.Resolve<Timer>();
    _playerController = container.Resolve<PlayerController>();
    _uiManager = container.Resolve<UiManager>();
    _sceneObjectsHolder = container.Resolve<SceneObjectsHolder>();
    // Kept for the scene's wiring only: nothing here reads it.
    _inputManager = container.TryResolve<InputManager>();
    _save = container.Resolve<SaveGameModel>();
    _conainer = &container;
    _config = container.Resolve<Config>();
    _initBootManager = container.Resolve<InitBootManager>();
    // Kept for the scene's wiring only: nothing here reads it.
    _lootManager = container.TryResolve<LootManager>();
}

void BattleManager::Initialize() {
    if (_sceneObjectsHolder) {
        const std::vector<LevelView*>& views = _sceneObjectsHolder->LocationLevelViews();
        // Entry 0 is never played.
        for (size_t i = 1; i < views.size(); ++i) {
            LevelView* view = views[i];
            if (!view || !view->EnemiesParent) continue;
            // Looks at the children of EnemiesParent themselves; a child without an EnemyView is
            // logged and left out of all later queries, pauses and counts.
            for (eng::Transform* child : view->EnemiesParent->children()) {
                auto* enemy = child->gameObject()->GetComponent<EnemyView>();
                if (!enemy) {
                    eng::LogError("Enemy {0} of stage {1} has no EnemyView", child->gameObject()->name,
                                  view->LevelIndex);
                    continue;
                }
                // The enemy takes the view's own LevelIndex, not the loop index.
                // CurrentLevelPoints picks a view by its place in the list, so the two must agree:
                // the view at entry 2 needs LevelIndex 2, or the hero's points and the enemies
                // come from different stages.
                enemy->LocationIndex = view->LevelIndex;
                _enemies.emplace_back(enemy);
            }
        }
    }

    // Validation may set the record's stage back to 1, so it comes before anything else here that
    // depends on the stage number.
    if (_save) EnableEnemyByLocationIndex(ValidatedStageIndex());
    // The scene starts paused. Nothing in this class clears the level-end flag, so the battle
    // waits until a caller passes false for it.
    SetPause(PauseType::LevelEndReached, true);
    OpenStartScreens();

    if (_timer) _timer->OnTick.Add(this, &BattleManager::Update);
    if (_playerController) {
        _playerController->OnInventoryEquipmentChanged.Add(this, &BattleManager::OnInventoryEquipmentChangedHandler);
        _playerController->OnDieAnimationComplete.Add(this, &BattleManager::OnPlayerDieAnimationCompete);
        _playerController->OnTargetPositionReached.Add(this, &BattleManager::OnStageEndReachedHandler);
        _playerController->OnDie.Add(this, &BattleManager::OnPlayerDieHandler);
    }
    _isAttached = true;
}

void BattleManager::Dispose() {
    if (!_isAttached) return;
    _isAttached = false;
    // The removals mirror the additions in Initialize under the same null checks; a handler added
    // there needs its counterpart here, or the timer, which outlives the scene, could call a
    // destroyed manager.
    if (_timer) _timer->OnTick.Remove(this, &BattleManager::Update);
    if (_playerController) {
        _playerController->OnInventoryEquipmentChanged.Remove(this, &BattleManager::OnInventoryEquipmentChangedHandler);
        _playerController->OnDieAnimationComplete.Remove(this, &BattleManager::OnPlayerDieAnimationCompete);
        _playerController->OnTargetPositionReached.Remove(this, &BattleManager::OnStageEndReachedHandler);
        _playerController->OnDie.Remove(this, &BattleManager::OnPlayerDieHandler);
    }
}

void BattleManager::Update() {}

void BattleManager::SetPause(PauseType pauseType, bool isPause) {
    if (!_pauseDictionary) {
        _pauseDictionary.emplace();
        _pauseDictionary->Set(PauseType::ChestOpen, false);
        _pauseDictionary->Set(PauseType::InventoryOpen, false);
        _pauseDictionary->Set(PauseType::LevelEndReached, false);
        _pauseDictionary->Set(PauseType::Tutor, false);
    }
    _pauseDictionary->Set(pauseType, isPause);

    // Flags are independent, so the battle resumes only when the last one is cleared. With
    // ChestOpen and InventoryOpen both set, clearing ChestOpen still finds one flag and returns
    // early; clearing InventoryOpen then reaches the resume below.
    if (AnyPauseSet()) {
        // A further flag on a paused battle is stored but does not switch the hero or start
        // another enemy routine.
        if (_isPaused) return;
        _isPaused = true;
        // Dead is final within the scene.
        if (_playerController && _playerController->CurrentState() != WarriorState::Dead)
            _playerController->SwitchState(WarriorState::Stop);
        StartDisableEnemies(true);
        return;
    }

    // Every call that leaves nothing set resumes, even when the battle was running.
    _isPaused = false;
    // A hero that died is not stood up again by a resume.
    if (_playerController && !_playerController->IsDead()) _playerController->SwitchState(WarriorState::Idle);
    StartDisableEnemies(false);
}

bool BattleManager::IsPausedByType(PauseType pauseType) const {
    if (!_pauseDictionary) return false;
    const bool* flag = _pauseDictionary->Find(pauseType);
    return flag && *flag;
}

bool BattleManager::AnyPauseSet() const {
    if (!_pauseDictionary) return false;
    for (const auto& entry : *_pauseDictionary)
        if (entry.second) return true;
    return false;
}

int BattleManager::ValidatedStageIndex() const {
    if (!_save) return 1;
    // Entry 0 does not count as a stage: 4 views give 3 stages, numbered 1 to 3. A saved 5 is then
    // logged and becomes 1, and later calls find the record valid.
    const int stageCount =
        _sceneObjectsHolder ? static_cast<int>(_sceneObjectsHolder->LocationLevelViews().size()) - 1 : 0;
    if (_save->StageIndex < 1 || _save->StageIndex > stageCount) {
        eng::LogError("Stage index {0} is outside the scene's {1} stages; playing stage 1", _save->StageIndex,
                      std::max(stageCount, 0));
        _save->StageIndex = 1;
    }
    return _save->StageIndex;
}

LevelPoints* BattleManager::CurrentLevelPoints() const {
    if (!_sceneObjectsHolder) return nullptr;
    const std::vector<LevelView*>& views = _sceneObjectsHolder->LocationLevelViews();
    const int index = ValidatedStageIndex();
    // The index is checked again because validation answers 1 even when the scene has no stage
    // views, and because the entry itself may be null.
    if (index < 0 || index >= static_cast<int>(views.size()) || !views[static_cast<size_t>(index)]) return nullptr;
    return &views[static_cast<size_t>(index)]->LevelPoints;
}

void BattleManager::EnableEnemyByLocationIndex(int locationIndex) {
    for (const eng::Ref<EnemyView>& ref : _enemies) {
        EnemyView* enemy = ref.Get();
        if (!enemy) continue;
        enemy->gameObject()->SetActive(enemy->LocationIndex == locationIndex);
    }
}

EnemyView* BattleManager::GetClosestEnemy(const glm::vec3& position, float& closestDistance) const {
    closestDistance = std::numeric_limits<float>::max();
    EnemyView* closest = nullptr;
    for (const eng::Ref<EnemyView>& ref : _enemies) {
        EnemyView* enemy = ref.Get();
        if (!enemy || enemy->CurrentHealth() <= 0.0f) continue;
        const float distance = glm::distance(position, enemy->transform().position());
        // The strict comparison keeps the first of equals: for distances 4, 2.5 and 2.5 the second
        // enemy is returned.
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = enemy;
        }
    }
    return closest;
}

std::vector<EnemyView*> BattleManager::GetEnemiesInRange(const glm::vec3& position, float range) const {
    std::vector<EnemyView*> inRange;
    GetEnemiesInRange(position, range, inRange);
    return inRange;
}

// Clearing keeps the vector's capacity, so a caller that queries often can reuse one buffer. The
// results are raw pointers and must not be kept beyond the enemies' lifetime; ReviveEnemies, for
// one, destroys them.
void BattleManager::GetEnemiesInRange(const glm::vec3& position, float range, std::vector<EnemyView*>& inRange) const {
    inRange.clear();
    for (const eng::Ref<EnemyView>& ref : _enemies) {
        EnemyView* enemy = ref.Get();
        if (enemy && glm::distance(position, enemy->transform().position()) <= range) inRange.push_back(enemy);
    }
}

float BattleManager::GetDistanceToPlayer(const glm::vec3& position) const {
    PlayerView* view = _playerController ? _playerController->PlayerView() : nullptr;
    // Without a hero no enemy can see one.
    if (!view) return std::numeric_limits<float>::max();
    return glm::distance(position, view->BodyPosition());
}

float BattleManager::GetLocationProgress() const {
    LevelPoints* points = CurrentLevelPoints();
    if (!points || !points->SpawnPoint || !points->EndPoint) return 1.0f;
    PlayerView* view = _playerController ? _playerController->PlayerView() : nullptr;
    if (!view) return 0.0f;
    const glm::vec3 end = points->EndPoint->position();
    const float total = glm::distance(points->SpawnPoint->position(), end);
    // A stage whose spawn point is its end point is over as soon as it starts.
    if (total <= 0.0f) return 1.0f;
    const float remaining = glm::distance(view->BodyPosition(), end);
    // Progress comes from the straight-line distance left to the end point, not from the path
    // walked. With 20 units in total and 5 left it is (20 - 5) / 20 = 0.75; a hero standing 22
    // units away gives -0.1, which the clamp turns into 0.
    return std::clamp((total - remaining) / total, 0.0f, 1.0f);
}

int BattleManager::GetTotalEnemies() const {
    if (!_save) return 0;
    int count = 0;
    // Compares with the record's raw stage number, which Initialize has already validated. Dead
    // enemies stay registered and still count here, so the total does not shrink during the fight.
    for (const eng::Ref<EnemyView>& ref : _enemies)
        if (EnemyView* enemy = ref.Get(); enemy && enemy->LocationIndex == _save->StageIndex) ++count;
    return count;
}

int BattleManager::GetKilledEnemies() const {
    if (!_save) return 0;
    int count = 0;
    for (const eng::Ref<EnemyView>& ref : _enemies) {
        EnemyView* enemy = ref.Get();
        if (enemy && enemy->LocationIndex == _save->StageIndex && enemy->CurrentHealth() <= 0.0f) ++count;
    }
    return count;
}

void BattleManager::ReviveEnemies(int locationIndex) {
    std::vector<EnemyView*> revived;
    // The enemies are gathered into a separate list first, because the loop below erases from and
    // appends to _enemies, which would invalidate an iteration over it.
    for (const eng::Ref<EnemyView>& ref : _enemies)
        if (EnemyView* enemy = ref.Get(); enemy && enemy->LocationIndex == locationIndex) revived.push_back(enemy);

    eng::Engine& engine = eng::Engine::Current();
    for (EnemyView* old : revived) {
        // What the copy needs is read out before the old object is destroyed.
        eng::Transform* parent = old->transform().parent();
        const glm::vec3 position = old->transform().position();
        EnemyView::StatsTable stats = old->StatsDictionary();
        const int stage = old->LocationIndex;
        const EnemyType type = old->EnemyType();

        // The old entry leaves the list before the template is looked up, so if the lookup or the
        // copy fails, the stage simply has one enemy fewer.
        std::erase_if(_enemies, [old](const eng::Ref<EnemyView>& ref) { return ref.Get() == old; });
        engine.Destroy(old->gameObject());

        eng::Template* prefab = nullptr;
        if (_config) {
            auto it = _config->EnemiesPrefabs().find(type);
            if (it != _config->EnemiesPrefabs().end()) prefab = it->second;
        }
        if (!prefab) {
            eng::LogError("No enemy template for {0}", ToString(type));
            continue;
        }
        // The copy takes the old enemy's position and parent but not its rotation: the quaternion,
        // with w first, is the identity. Passing the container lets the new object be built with
        // the scene's services.
        eng::SceneObject* copy =
            engine.Instantiate(prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent, _conainer);
        EnemyView* enemy = copy ? copy->GetComponent<EnemyView>() : nullptr;
        if (!enemy) {
            eng::LogError("Enemy template for {0} has no EnemyView", ToString(type));
            continue;
        }
        enemy->SetStatsDictionary(std::move(stats));
        enemy->LocationIndex = stage;
        // The copy goes to the end of the list, so it loses its predecessor's place when
        // GetClosestEnemy breaks a tie.
        _enemies.emplace_back(enemy);
    }
    StartDisableEnemies(true);
}

void BattleManager::StartDisableEnemies(bool isPause) {
    if (!_sceneObjectsHolder) return;
    _sceneObjectsHolder->StartRoutine(DisableEnemies(isPause));
}

eng::Routine BattleManager::DisableEnemies(bool isPause) {
    co_await eng::WaitFrame{};
    // The record is read now, not when the pause was set: a stage's end has replaced it.
    const int stage = _save ? _save->StageIndex : 1;
    for (const eng::Ref<EnemyView>& ref : _enemies) {
        EnemyView* enemy = ref.Get();
        if (!enemy || enemy->LocationIndex != stage) continue;
        // Checked after the wait, so an enemy that died or was hidden during that frame is left
        // alone.
        if (!enemy->gameObject()->activeInHierarchy() || enemy->CurrentHealth() <= 0.0f) continue;
        enemy->DisableEnemy(isPause);
    }
}

void BattleManager::OnInventoryEquipmentChangedHandler(int /*index*/) {
    // A change that leaves the inventory empty, such as clearing it, does not bring up the HUD.
    if (!_playerController || _playerController->IsInventoryEmpty()) return;
    OpenInventoryHud();
}

// Death shares the level-end flag, which stops the enemies at this point; the reload waits for the
// death animation to finish.
void BattleManager::OnPlayerDieHandler(IDamagable* /*player*/) { SetPause(PauseType::LevelEndReached, true); }

void BattleManager::OnPlayerDieAnimationCompete(IDamagable* /*player*/) {
    // Hosted on the scene holder, so the wait ends with the scene if something else unloads it.
    if (_sceneObjectsHolder) _sceneObjectsHolder->StartRoutine(ReloadAfterDeath());
}

eng::Routine BattleManager::ReloadAfterDeath() {
    co_await eng::WaitSecondsRealtime{DEATH_RELOAD_DELAY};
    // The items are reset before the load is requested, and the tweens are ended first as well,
    // since they may still be animating objects of the scene being left.
    ResetPlayerEquipment();
    HideAllScreens();
    eng::Tweens().KillAll();
    // The same stage is played again.
    LoadGameScene(_save ? _save->LocationIndex : 1);
}

void BattleManager::OnStageEndReachedHandler() {
    if (_save && _sceneObjectsHolder) {
        // With 4 views the last stage is 3: a record at stage 3 goes back to location 1, stage 1,
        // while one at stage 2 is left unchanged.
        const int lastStage = static_cast<int>(_sceneObjectsHolder->LocationLevelViews().size()) - 1;
        if (_save->StageIndex >= lastStage) {
            _save->LocationIndex = 1;
            _save->StageIndex = 1;
        }
    }
    ResetPlayerEquipment();
    HideAllScreens();
    // The shared record keeps its indexes; this one, never stored, decides what is loaded now.
    _replacementSave = std::make_unique<SaveGameModel>();
    _save = _replacementSave.get();
    eng::Tweens().KillAll();
    LoadGameScene(_save->LocationIndex);
    SetPause(PauseType::LevelEndReached, true);
}

void BattleManager::ResetPlayerEquipment() {
    if (!_playerController) return;
    // Both clears come before the starting pair is put on; clearing the equipment afterwards would
    // take the pair away again.
    _playerController->ClearInventoryEquipment();
    _playerController->ClearEquipment();
    _playerController->SetEquipment(std::make_shared<EquipmentData>(EquipmentType::Sword, 1, 0), EquipmentSlot::ArmL);
    _playerController->SetEquipment(std::make_shared<EquipmentData>(EquipmentType::Mace, 1, 0), EquipmentSlot::ArmR);
}

void BattleManager::OpenStartScreens() {
    if (!_uiManager) return;
    _uiManager->ShowAdditional<MainHudMediator>(UiElementType::Hud);
    _uiManager->ShowAdditional<EquipmentHudMediator>(UiElementType::Hud);
    // A pending tutorial opens the inventory itself, step by step.
    if (_save && _save->TutorialStepIndex == TutorialStep::Pending) return;
    // The HUD is looked up only after being shown above, and the inventory stays closed if the
    // lookup finds none.
    if (EquipmentHudMediator* hud = _uiManager->GetHud<EquipmentHudMediator>()) hud->OpenInventory();
}

void BattleManager::OpenInventoryHud() {
    if (_uiManager && !_uiManager->IsOpened<EquipmentHudMediator>())
        _uiManager->ShowAdditional<EquipmentHudMediator>(UiElementType::Hud);
}

void BattleManager::HideAllScreens() {
    if (_uiManager) _uiManager->HideAllAdditionals();
}

void BattleManager::LoadGameScene(int locationIndex) {
    if (!_initBootManager) {
        eng::LogError("No boot manager to load location {0}", locationIndex);
        return;
    }
    // The boot object carries out the load because it persists across scenes, while this manager
    // belongs to the scene being replaced.
    _initBootManager->LoadGameScene(locationIndex);
}
