#pragma once

#include "Config/LevelDropData.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace eng {
class DiContainer;
}
class BarrelTutorDropLoot;
class BattleManager;
class Config;
class EquipmentData;
class InputManager;
class PlayerController;
class SaveGameModel;
class SceneObjectsHolder;
class StaticDropObjectBase;
class UiManager;

// The scene's loot service: it registers the barrels and chests of every stage, closes them and
// shows only the current stage's; starts the tutorial's first step for a record that holds a
// pending tutorial; turns a tap on a barrel into the barrel's drop and stores the barrel's item;
// and answers the drop objects' two questions, which items to drop (from the configuration's
// drop table for the current location and stage) and how many coins a barrel gives.
// One per game scene.
class LootManager : public eng::IInitializable, public eng::IDisposable {
public:
    // The physics layer of the barrels' colliders: taps are cast against it only.
    static constexpr const char* CHEST_LAYER = "Chest";
    // Candidates drawn per item before one is taken whatever its kind.
    static constexpr int MAX_LOOT_ATTEMPTS = 51;
    static constexpr int MAX_COINS_STEP = 100;

    LootManager();
    ~LootManager() override;
    LootManager(const LootManager&) = delete;
    LootManager& operator=(const LootManager&) = delete;

    void Inject(eng::DiContainer& container);

    // Registers the drop objects under every stage view but the first, closes them, shows the
    // saved stage's, starts a pending tutorial, then listens for taps. Runs after BattleManager's.
    void Initialize() override;
    // Stops listening for taps and for the tutorial barrel; a second call does nothing.
    void Dispose() override;

    // Closes every registered drop object and shows only those of that stage number. While a
    // tutorial is pending or under way (any step but -2) the tutorial barrel is left as it is.
    void EnableDropObjectsByLocationIndex(int locationIndex);

    // `count` new items (none for 0 or less) drawn from the drop table's rows of the current
    // location and stage, of different kinds as far as the rows allow. Each candidate comes from
    // the Rare rows with isSpecialPercent % chance (clamped to 0..100), else from the Ordinary ones;
    // a pool without rows here gives way to the other. After 50 candidates of a kind already drawn
    // the 51st is taken anyway, with an error line. With no row in either pool: one error line,
    // and the items are not drawn. Never throws.
    std::vector<std::shared_ptr<EquipmentData>> GetLootData(int count, int isSpecialPercent);
    // Coins of one barrel: 10 times a whole number from n up to n^1.5 (excluded), where
    // n = location x 3 + stage - 3, kept within 1..100.
    int GetCoinsAmount() const;

    // Registration order; read as none once destroyed.
    const std::vector<eng::Ref<StaticDropObjectBase>>& StaticDropObjects() const { return _staticDropObjects; }

private:
    void OnClickHandler(glm::vec2 position);
    void OnTutorBarrelDropLoot();
    // The drop-table rows of the current location and stage in one pool, in table order.
    std::vector<LevelDropData> GetActualLootRange(bool isSpecial) const;
    void StartTutorial();
    // The tutorial's pause holds at its barrel step: presses reach barrels through the screen.
    bool IsTappingTutorBarrel() const;

    // Injected; the scopes outlive the service. Any may be none.
    Config* _config = nullptr;
    PlayerController* _playerController = nullptr;
    SaveGameModel* _save = nullptr;
    InputManager* _inputManager = nullptr;
    SceneObjectsHolder* _sceneObjectsHolder = nullptr;
    BattleManager* _battleManager = nullptr;
    UiManager* _uiManager = nullptr;

    std::vector<eng::Ref<StaticDropObjectBase>> _staticDropObjects;
    // The tutorial barrel a tutorial start watches; none otherwise.
    eng::Ref<BarrelTutorDropLoot> _barrelTutor;
    int _chestLayerMask = 0;
    bool _isAttached = false;  // the tap handler is attached
};
