#pragma once

#include "Interfaces/ILootable.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace eng {
class DiContainer;
class ParticleEffect;
class Template;
class Transform;
}  // namespace eng
class BattleManager;
class Config;
class EquipmentData;
class EquipmentHudMediator;
class LootDropIcon;
class LootDropIconUi;
class LootManager;
class PlayerController;
class SaveGameModel;
class SceneObjectsHolder;
class UiManager;

// A loot container placed on a stage: a barrel, the tutorial's barrel or a chest. Opening it plays
// its effect and its loot comes out as world icons that jump out in an arc and rest on the
// ground, then fly as screen icons to the HUD: items to the inventory button, coins to the coin
// counter (booked on arrival). LootManager registers it, closes it and shows it only on its stage.
//
// Icons are made through the container from the templates, the world ones under this object's
// parent (they outlive the object's hiding), the screen ones on the fly-icon layer, and destroyed
// after their jump or flight.
class StaticDropObjectBase : public eng::Component, public ILootable {
public:
    // Coins that jump out of one barrel.
    static constexpr int COIN_ICONS = 5;
    static constexpr float JUMP_POWER = 1.5f;
    static constexpr float JUMP_TIME_SPREAD = 0.12f;  // seconds, either way
    static constexpr float ITEM_FLIGHT_END_SCALE = 0.65f;
    static constexpr float COIN_FLIGHT_END_SCALE = 1.0f;

    // The serialized fields; templates and the object's own parts, not owned. Any may be none.
    struct Settings {
        eng::Template* lootDropIconPrefab = nullptr;        // root carries LootDropIconUi
        eng::Template* lootDropIconWorldPrefab = nullptr;   // root carries LootDropIcon
        eng::Template* lootDropCoinsWorldPrefab = nullptr;  // root carries LootCoinsIcon
        eng::Template* lootDropCoinsUiPrefab = nullptr;     // root carries LootCoinsIconUi
        eng::Transform* openObject = nullptr;               // the open model
        eng::Transform* closeObject = nullptr;              // the closed model
        eng::ParticleEffect* actionParticle = nullptr;      // the burst of opening
    };

    StaticDropObjectBase() = default;
    explicit StaticDropObjectBase(Settings settings) : _settings(settings) {}

    // The stage number of the object, set by LootManager at registration.
    int LocationIndex = 0;

    bool IsOpened() const { return _isOpened; }
    // The chest's pop and shrink is running.
    bool IsInCloseAnimation() const { return _isInCloseAnimation; }

    // Opens the object and drops its loot; nothing when it is open or its object is inactive.
    void DropLoot() override = 0;
    virtual void OpenObject() = 0;
    virtual void CloseObject() = 0;

    // The control point of an icon flight: the midpoint of the two points in x and y, pushed
    // `distance` to the left of the way from start to end (to the right for a negative distance),
    // with z 0. Points closer than 0.00001 in x and y give the midpoint.
    static glm::vec3 GetArcPoint(const glm::vec3& startPoint, const glm::vec3& endPoint, float distance);

    void Inject(eng::DiContainer& container) override;

protected:
    // A jump from this object's position to a random spot 5 ahead and up to 2 aside: 0.4 s
    // (give or take 0.12) in one hop, onGround (may be empty), a rest, onComplete with the
    // landing point, 1.6 s after the start in all. The icon stays for the caller to destroy.
    eng::Sequence JumpIconInWorld(eng::Transform& iconTransform, std::function<void(glm::vec3)> onComplete,
                                  std::function<void()> onGround = {});
    // A jump from this object's position to endPosition: 0.5 s (give or take 0.12), onGround,
    // a rest; at the end, 2.1 s after the start, the icon is destroyed, then onComplete.
    eng::Sequence JumpIconInWorldPredefinedPosition(eng::Transform& iconTransform, glm::vec3 endPosition,
                                                    std::function<void()> onComplete,
                                                    std::function<void()> onGround = {});
    // Five coins jump out and fly to the main HUD's coin counter; the first to arrive books the
    // whole amount, the others only vanish. Without an open main HUD a landing coin books it at
    // once (with one error line); coins stopped on their way (the end of a run) book it too.
    void DropCoins(int amount);
    // Raises OnLootDropped with the item that reached the inventory.
    void OnLootDroppedHandler(const std::shared_ptr<EquipmentData>& lootData);

    // An item's world icon under this object's parent, its glow off, showing the item; none
    // without the template.
    LootDropIcon* MakeWorldIcon(const std::shared_ptr<EquipmentData>& item);
    // An item's screen icon on the fly-icon layer, showing the item; none without the template.
    LootDropIconUi* MakeScreenIcon(const std::shared_ptr<EquipmentData>& item);
    // The open inventory HUD, opened on the Hud layer first when none is; none when it cannot be.
    EquipmentHudMediator* InventoryHud();
    // Flies an item's screen icon from a world point to the inventory button, then calls
    // onArrival; without a button to fly to, onArrival runs at once.
    void FlyItemToInventory(const std::shared_ptr<EquipmentData>& item, glm::vec3 fromWorldPosition,
                            std::function<void()> onArrival);

    void SetOpenModel(bool open);
    void PlayActionParticle();

    const Settings& settings() const { return _settings; }

    bool _isOpened = false;
    bool _isInCloseAnimation = false;

    // Injected; scope services, not owned. Any may be none outside a game scene.
    LootManager* _lootManager = nullptr;
    Config* _config = nullptr;  // nothing here reads it
    SaveGameModel* _save = nullptr;
    eng::DiContainer* _container = nullptr;
    SceneObjectsHolder* _sceneObjectsHolder = nullptr;  // nothing here reads it
    UiManager* _uiManager = nullptr;
    PlayerController* _playerController = nullptr;
    BattleManager* _battleManager = nullptr;

private:
    // One barrel's coins: booked once, by whichever coin gets there first.
    struct CoinDrop;

    // Starts a world coin's jump; it books the drop if it is stopped on the way.
    void JumpCoin(const std::shared_ptr<CoinDrop>& drop);
    void FlyCoin(const std::shared_ptr<CoinDrop>& drop, glm::vec3 landing);

    Settings _settings;
};
