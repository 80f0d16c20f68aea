#pragma once

#include "BattleField/PauseType.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/di/Lifecycle.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace eng {
class DiContainer;
}
class Config;
class EnemyView;
class IDamagable;
class InitBootManager;
class InputManager;
class LevelPoints;
class LootManager;
class PlayerController;
class SaveGameModel;
class SceneObjectsHolder;
class Timer;
class UiManager;

// The scene's battle service: registers every stage's enemies and shows only the current
// stage's, keeps the pause flags and stops or resumes the hero and the stage's enemies, answers
// the fighters' target and distance queries, measures the stage's progress, and ends the run at
// the stage's end or on the hero's death by resetting the hero's items and loading a scene.
// One per game scene.
class BattleManager : public eng::IInitializable, public eng::IDisposable {
public:
    // Seconds (unscaled) between the end of the hero's death animation and the reload.
    static constexpr float DEATH_RELOAD_DELAY = 2.0f;

    BattleManager();
    ~BattleManager() override;
    BattleManager(const BattleManager&) = delete;
    BattleManager& operator=(const BattleManager&) = delete;

    void Inject(eng::DiContainer& container);

    // Registers the enemies, shows the saved stage's, sets the level-end pause, opens the main
    // HUD and the inventory HUD (and the inventory, unless a tutorial is pending), then attaches
    // to the Timer and the hero's events. Needs PlayerController initialized first.
    void Initialize() override;
    // Detaches what Initialize attached; a second call does nothing.
    void Dispose() override;
    // Timer::OnTick handler; nothing to do per frame.
    void Update();

    bool IsPaused() const { return _isPaused; }
    // Stores one flag; the first flag set pauses the battle (hero to Stop, the stage's enemies
    // to Stop one frame later), and every call that leaves none set resumes it (hero to Idle,
    // enemies to Idle one frame later). A dead hero stays dead.
    void SetPause(PauseType pauseType, bool isPause);
    // False for a type that was never set.
    bool IsPausedByType(PauseType pauseType) const;

    // The points of the saved stage's view; none when the stage index names no view.
    LevelPoints* CurrentLevelPoints() const;
    // Activates the registered enemies of that stage number and deactivates every other one,
    // alive or dead.
    void EnableEnemyByLocationIndex(int locationIndex);
    // The closest living registered enemy (any stage, active or not; ties keep the earlier), and
    // its 3D distance; none with closestDistance at the largest float when none lives.
    EnemyView* GetClosestEnemy(const glm::vec3& position, float& closestDistance) const;
    // Every registered enemy at most range away (3D), dead ones and other stages' included.
    std::vector<EnemyView*> GetEnemiesInRange(const glm::vec3& position, float range) const;
    // The same list written into inRange (cleared first), whose storage the caller keeps.
    void GetEnemiesInRange(const glm::vec3& position, float range, std::vector<EnemyView*>& inRange) const;
    // 3D distance to the hero's ground point.
    float GetDistanceToPlayer(const glm::vec3& position) const;
    // The hero's way from the spawn point to the end point, 0..1; 1 without points, and 1 when
    // the two points coincide.
    float GetLocationProgress() const;
    // The saved stage's registered enemies, and those of them that are dead.
    int GetTotalEnemies() const;
    int GetKilledEnemies() const;
    // Replaces a stage's enemies by fresh copies of their templates, then stops them a frame
    // later. No flow of the game calls it.
    void ReviveEnemies(int locationIndex);
    // The delayed stop-or-idle routine: waits one frame, then switches every active, living
    // enemy of the saved stage to Stop (true) or Idle (false). Hosted on SceneObjectsHolder.
    eng::Routine DisableEnemies(bool isPause);

    // Opens the inventory HUD when an item has arrived and none is open.
    void OnInventoryEquipmentChangedHandler(int index);
    void OnPlayerDieHandler(IDamagable* player);
    // Reloads the saved location's scene DEATH_RELOAD_DELAY seconds (unscaled) later.
    void OnPlayerDieAnimationCompete(IDamagable* player);
    void OnStageEndReachedHandler();

private:
    // Starts DisableEnemies on the scene holder, so that it ends with the scene.
    void StartDisableEnemies(bool isPause);
    // The record's stage number. A number that names no stage view is set back to 1 in the
    // record, with one error line, so that the hero, the enemies and the loot all play stage 1.
    int ValidatedStageIndex() const;
    // Waits DEATH_RELOAD_DELAY unscaled seconds on the scene holder, then ends the run.
    eng::Routine ReloadAfterDeath();
    bool AnyPauseSet() const;
    // The starting pair: Sword_1 in the left arm, Mace_1 in the right, inventory empty.
    void ResetPlayerEquipment();
    // The main HUD and the inventory HUD, then the inventory unless a tutorial is pending.
    void OpenStartScreens();
    // Opens the inventory HUD unless one is open.
    void OpenInventoryHud();
    void HideAllScreens();
    void LoadGameScene(int locationIndex);

    bool _isPaused = false;

    // Injected; the scopes outlive the manager.
    Timer* _timer = nullptr;
    PlayerController* _playerController = nullptr;
    UiManager* _uiManager = nullptr;
    SceneObjectsHolder* _sceneObjectsHolder = nullptr;
    InputManager* _inputManager = nullptr;  // no operation reads it
    // The shared record, until a stage's end points it at _replacementSave.
    SaveGameModel* _save = nullptr;
    eng::DiContainer* _conainer = nullptr;  // used only by ReviveEnemies
    Config* _config = nullptr;              // used only by ReviveEnemies
    LootManager* _lootManager = nullptr;  // no operation reads it
    InitBootManager* _initBootManager = nullptr;

    // A default record that replaces _save at a stage's end; never stored.
    std::unique_ptr<SaveGameModel> _replacementSave;
    // Registration order; scene objects, read as none once destroyed.
    std::vector<eng::Ref<EnemyView>> _enemies;
    // Made by the first SetPause with all four types false.
    std::optional<eng::OrderedMap<PauseType, bool>> _pauseDictionary;
    bool _isAttached = false;  // the handlers of Initialize are attached
};
