/*
 * Carries loot from a barrel or chest to the HUD: a world icon jumps out and rests on the ground,
 * then a screen icon takes its place and flies to a HUD target. Coins and items use separate
 * chains. The coins of one drop share a record that books the amount once, while an item reports
 * its arrival through a callback that runs at once when no flight can be made. Inject supplies the
 * services, so it has to run before any drop.
 */
#include "BattleField/StaticDropItems/StaticDropObjectBase.h"

#include "GameCore/Player/PlayerController.h"
#include "Loot/LootCoinsIcon.h"
#include "Loot/LootDropIcon.h"
#include "Loot/LootDropIconUi.h"
#include "Managers/BattleManager.h"
#include "Managers/LootManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/SceneObjectsHolder.h"
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/Huds/MainHud/MainHudMediator.h"
#include "UI/MVP/UiManager.h"
#include "Config/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <glm/geometric.hpp>

namespace {
constexpr float JUMP_ASIDE = 2.0f;  // world units, either way
constexpr float JUMP_AHEAD = 5.0f;
constexpr float JUMP_SECONDS = 0.4f;
constexpr float REST_SECONDS = 1.2f;
constexpr float PLACED_JUMP_SECONDS = 0.5f;
constexpr float PLACED_REST_SECONDS = 1.6f;
constexpr float ARC_MIN_LENGTH = 0.00001f;

void DestroyObject(const eng::Ref<eng::SceneObject>& object) {
    if (eng::SceneObject* o = object.Get()) eng::Engine::Current().Destroy(o);
}
}  // namespace

// Shared by the callbacks of all coins in one drop. Their shared pointers keep it alive, so the
// booking depends neither on the object that dropped the coins nor on a single icon.
struct StaticDropObjectBase::CoinDrop {
    SaveGameModel* save = nullptr;  // the project's record; outlives every scene
    int amount = 0;
    bool collected = false;

    // Books the amount the first time only.
    void Collect() {
        // For a drop of 50, the first coin to report adds 50 and the others add nothing; the
        // amount is not split between the icons.
        if (collected) return;
        collected = true;
        if (save) save->Coins(save->Coins() + amount);
    }
};

// Takes the middle of the two points in x and y and pushes it sideways along the normal. From (0,
// 0) to (4, 0) with distance 1 the result is (2, 1, 0); a negative distance bends the other way.
// The z of both points is ignored.
glm::vec3 StaticDropObjectBase::GetArcPoint(const glm::vec3& startPoint, const glm::vec3& endPoint, float distance) {
    const glm::vec2 d(endPoint.x - startPoint.x, endPoint.y - startPoint.y);
    const float length = glm::length(d);
    // Points that nearly coincide have no usable direction; a zero normal then gives the plain
    // middle instead of a division by zero.
    const glm::vec2 normal = length > ARC_MIN_LENGTH ? glm::vec2(-d.y / length, d.x / length) : glm::vec2(0.0f);
    return {(startPoint.x + endPoint.x) / 2.0f + normal.x * distance,
            (startPoint.y + endPoint.y) / 2.0f + normal.y * distance, 0.0f};
}

void StaticDropObjectBase::Inject(eng::DiContainer& container) {
    _lootManager = container.TryResolve<LootManager>();
    _config = container.TryResolve<Config>();
    _save = container.TryResolve<SaveGameModel>();
    // Kept for the icons made at each later drop, so the container must outlive this object's use
    // of it.
    _container = &container;
    _sceneObjectsHolder = container.TryResolve<SceneObjectsHolder>();
    _uiManager = container.TryResolve<UiManager>();
    _playerController = container.TryResolve<PlayerController>();
    _battleManager = container.TryResolve<BattleManager>();
}

// ---- jumps ---------------------------------------------------------------------------------

eng::Sequence StaticDropObjectBase::JumpIconInWorld(eng::Transform& iconTransform,
                                                    std::function<void(glm::vec3)> onComplete,
                                                    std::function<void()> onGround) {
    const float aside = eng::Rng().Range(-JUMP_ASIDE, JUMP_ASIDE);
    const glm::vec3 landing = transform().position() + glm::vec3(aside, 0.0f, JUMP_AHEAD);
    iconTransform.SetPosition(transform().position());
    // The spread is added to the jump and taken from the rest. Coins land at different moments,
    // yet onComplete comes after 0.4 + 1.2 = 1.6 s whatever the spread is; it must stay smaller
    // than the jump time.
    const float spread = eng::Rng().Range(-JUMP_TIME_SPREAD, JUMP_TIME_SPREAD);

    eng::Sequence jump = eng::Tweens().NewSequence();
    jump.Append(eng::tween::Jump(iconTransform, landing, JUMP_POWER, 1, JUMP_SECONDS + spread)
                    .SetEase(eng::Ease::InSine));
    if (onGround) jump.AppendCallback(std::move(onGround));
    jump.AppendInterval(REST_SECONDS - spread)
        .OnComplete([onComplete = std::move(onComplete), landing] {
            if (onComplete) onComplete(landing);
        })
        .SetLivenessCheck(eng::tween::AliveWhile(iconTransform.gameObject()));
    return jump;
}

// Differs from JumpIconInWorld in two ways: the caller picks the landing point, and the icon is
// destroyed here before onComplete runs, so the caller must not use it afterwards. The total is
// 0.5 + 1.6 = 2.1 s for any spread.
eng::Sequence StaticDropObjectBase::JumpIconInWorldPredefinedPosition(eng::Transform& iconTransform,
                                                                      glm::vec3 endPosition,
                                                                      std::function<void()> onComplete,
                                                                      std::function<void()> onGround) {
    iconTransform.SetPosition(transform().position());
    const float spread = eng::Rng().Range(-JUMP_TIME_SPREAD, JUMP_TIME_SPREAD);
    eng::SceneObject* icon = iconTransform.gameObject();

    eng::Sequence jump = eng::Tweens().NewSequence();
    jump.Append(eng::tween::Jump(iconTransform, endPosition, JUMP_POWER, 1, PLACED_JUMP_SECONDS + spread)
                    .SetEase(eng::Ease::InSine));
    if (onGround) jump.AppendCallback(std::move(onGround));
    jump.AppendInterval(PLACED_REST_SECONDS - spread)
        .OnComplete([icon = eng::Ref<eng::SceneObject>(icon), onComplete = std::move(onComplete)] {
            DestroyObject(icon);
            if (onComplete) onComplete();
        })
        .SetLivenessCheck(eng::tween::AliveWhile(icon));
    return jump;
}

// ---- coins ---------------------------------------------------------------------------------

void StaticDropObjectBase::DropCoins(int amount) {
    auto drop = std::make_shared<CoinDrop>();
    drop->save = _save;
    drop->amount = amount;
    for (int i = 0; i < COIN_ICONS; ++i) JumpCoin(drop);
    // Not one coin could be made: the amount is not lost for want of an icon.
    if (drop.use_count() == 1) {
        eng::LogError("No coin icon to drop from {0}; the coins are booked at once", gameObject()->name);
        drop->Collect();
    }
}

void StaticDropObjectBase::JumpCoin(const std::shared_ptr<CoinDrop>& drop) {
    if (!_settings.lootDropCoinsWorldPrefab || !_container) return;
    // Made beside this object rather than under it, so the coin stays visible when the barrel or
    // chest is switched off.
    auto* coin = _container->Instantiate<LootCoinsIcon>(_settings.lootDropCoinsWorldPrefab, transform().parent());
    if (!coin) return;
    eng::Ref<eng::SceneObject> coinObject(coin->gameObject());
    eng::Ref<StaticDropObjectBase> self(this);
    // The amount is booked even if the jump is killed or the dropping object is gone at the
    // landing. Several of these paths may run for one drop, which is why Collect has to tolerate
    // repeated calls.
    JumpIconInWorld(coin->transform(), [self, coinObject, drop](glm::vec3 landing) {
        DestroyObject(coinObject);
        if (StaticDropObjectBase* owner = self.Get())
            owner->FlyCoin(drop, landing);
        else
            drop->Collect();
    }).OnKill([drop] { drop->Collect(); });
}

void StaticDropObjectBase::FlyCoin(const std::shared_ptr<CoinDrop>& drop, glm::vec3 landing) {
    MainHudMediator* hud = _uiManager ? _uiManager->GetHud<MainHudMediator>() : nullptr;
    eng::Transform* counter = hud ? hud->CoinsIconTransform() : nullptr;
    if (!counter) {
        // Without a counter each landing coin of the drop comes through here; logging only while
        // the amount is unbooked keeps it to one error per drop.
        if (!drop->collected) eng::LogError("No main HUD to fly coins to; the coins are booked at once");
        drop->Collect();
        return;
    }
    // A counter was found, so _uiManager is known to be set and is used without a check from here
    // on.
    eng::SceneObject* coin = _settings.lootDropCoinsUiPrefab && _container
                                 ? _container->InstantiateTemplate(_settings.lootDropCoinsUiPrefab,
                                                                   _uiManager->FlyIconHolderTransform())
                                 : nullptr;
    if (!coin) {
        drop->Collect();
        return;
    }
    // Booked on arrival, or when the flight is killed before it gets there.
    _uiManager
        ->StartFlyIconFromWorldPosition(coin->transform(), landing, counter->position(), [drop] { drop->Collect(); },
                                        COIN_FLIGHT_END_SCALE)
        .OnKill([drop] { drop->Collect(); });
}

// ---- items ---------------------------------------------------------------------------------

void StaticDropObjectBase::OnLootDroppedHandler(const std::shared_ptr<EquipmentData>& lootData) {
    OnLootDropped.Raise(lootData);
}

LootDropIcon* StaticDropObjectBase::MakeWorldIcon(const std::shared_ptr<EquipmentData>& item) {
    // Null tells the caller that there is nothing to animate; barrel and chest then pass the item
    // on without a jump.
    if (!_settings.lootDropIconWorldPrefab || !_container) return nullptr;
    auto* icon = _container->Instantiate<LootDropIcon>(_settings.lootDropIconWorldPrefab, transform().parent());
    if (!icon) return nullptr;
    // The glow waits for the ground: the callers switch it on in the jump's onGround callback.
    icon->SetActiveGlow(false);
    icon->Setup(item);
    return icon;
}

LootDropIconUi* StaticDropObjectBase::MakeScreenIcon(const std::shared_ptr<EquipmentData>& item) {
    if (!_settings.lootDropIconPrefab || !_container || !_uiManager) return nullptr;
    auto* icon = _container->Instantiate<LootDropIconUi>(_settings.lootDropIconPrefab, _uiManager->FlyIconHolderTransform());
    if (icon) icon->Setup(item);
    return icon;
}

EquipmentHudMediator* StaticDropObjectBase::InventoryHud() {
    if (!_uiManager) return nullptr;
    // Opened on demand, so callers need not know whether the HUD is showing; they still have to
    // check the result for null.
    if (!_uiManager->IsOpened<EquipmentHudMediator>()) _uiManager->ShowAdditional<EquipmentHudMediator>(UiElementType::Hud);
    return _uiManager->GetHud<EquipmentHudMediator>();
}

void StaticDropObjectBase::FlyItemToInventory(const std::shared_ptr<EquipmentData>& item, glm::vec3 fromWorldPosition,
                                              std::function<void()> onArrival) {
    LootDropIconUi* icon = MakeScreenIcon(item);
    EquipmentHudMediator* hud = InventoryHud();
    eng::Transform* button = hud ? hud->ChestIcon() : nullptr;
    // A flight needs both the icon and its target. If the target is missing, the icon already made
    // is destroyed, since no flight would use it. The arrival then runs before this method
    // returns, so callers must have their state ready before calling.
    if (!icon || !button) {
        if (icon) eng::Engine::Current().Destroy(icon->gameObject());
        if (onArrival) onArrival();
        return;
    }
    // The button's position is read once, at the start; the icon flies to that point even if the
    // button moves meanwhile.
    _uiManager->StartFlyIconFromWorldPosition(icon->transform(), fromWorldPosition, button->position(),
                                              std::move(onArrival), ITEM_FLIGHT_END_SCALE);
}

// ---- models and effects --------------------------------------------------------------------

void StaticDropObjectBase::SetOpenModel(bool open) {
    // The two models are switched in opposite directions, so only one shows at a time; either may
    // be absent.
    if (_settings.openObject) _settings.openObject->gameObject()->SetActive(open);
    if (_settings.closeObject) _settings.closeObject->gameObject()->SetActive(!open);
}

void StaticDropObjectBase::PlayActionParticle() {
    if (_settings.actionParticle) _settings.actionParticle->Play(true);
}
