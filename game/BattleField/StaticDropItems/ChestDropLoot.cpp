/*
 * Runs a chest from trigger to disappearance. OnUpdate watches the hero and calls DropLoot, which
 * pauses the battle, opens the model and starts a routine that drops the items one after another.
 * Landed items fly to the inventory, and the first arrival of the current opening starts the
 * animation that hides the chest and lifts the pause. CloseObject cuts this short and makes the
 * chest ready for another opening.
 */
#include "BattleField/StaticDropItems/ChestDropLoot.h"

#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Loot/LootDropIcon.h"
#include "Managers/BattleManager.h"
#include "Managers/LootManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <glm/geometric.hpp>

namespace {
constexpr float POP_SCALE = 1.2f;
// The pop ends at 0.7 + 0.2 = 0.9 s, just when the shrink begins, so the two scale tweens follow
// each other; the whole animation takes 0.9 + 0.25 = 1.15 s.
constexpr float POP_DELAY = 0.7f;
constexpr float POP_SECONDS = 0.2f;
constexpr float SHRINK_DELAY = 0.9f;
constexpr float SHRINK_SECONDS = 0.25f;
}  // namespace

void ChestDropLoot::TakeBaseScale() {
    // Opening and closing call this too, so the scale is known even if they run before OnCreate.
    // Later calls must not read it again: after a shrink they would store zero as the base.
    if (_hasBaseScale) return;
    _hasBaseScale = true;
    _baseScale = transform().localScale();
}

void ChestDropLoot::OnCreate() { TakeBaseScale(); }

void ChestDropLoot::OnUpdate() {
    PlayerView* hero = _playerController ? _playerController->PlayerView() : nullptr;
    if (!hero) return;
    // DropLoot can be called on every frame the hero is near; its IsOpened check lets only the
    // first call of an opening through.
    const glm::vec3 body = hero->BodyPosition();
    const glm::vec3 position = transform().position();
    // Near enough, or already behind the hero.
    if (glm::distance(position, body) < OPEN_DISTANCE || position.z < body.z) DropLoot();
}

void ChestDropLoot::DropLoot() {
    if (IsOpened() || !gameObject()->activeSelf()) return;
    TakeBaseScale();
    if (_battleManager) _battleManager->SetPause(PauseType::ChestOpen, true);
    _holdsPause = true;
    OpenObject();
    std::vector<std::shared_ptr<EquipmentData>> items =
        _lootManager ? _lootManager->GetLootData(ITEM_COUNT, SPECIAL_PERCENT) : std::vector<std::shared_ptr<EquipmentData>>{};
    if (_playerController) _playerController->StartGetLootAnimation();
    // Without items nothing will arrive to start the shrink: it starts now.
    if (items.empty()) {
        StartCloseAnimation();
        return;
    }
    eng::Ref<ChestDropLoot> self(this);
    const int opening = _opening;
    StartRoutine(StartDropLootCoroutine(
        std::move(items), [self, opening](glm::vec3 landing, std::shared_ptr<EquipmentData> item) {
            if (ChestDropLoot* chest = self.Get())
                chest->StartFlyLootToInventory(item, landing + glm::vec3(0.0f, FLIGHT_START_HEIGHT, 0.0f), opening);
        }));
}

// Both arguments are taken by value, because the coroutine goes on using them after DropLoot has
// returned.
eng::Routine ChestDropLoot::StartDropLootCoroutine(std::vector<std::shared_ptr<EquipmentData>> equipmentsData,
                                                   DropComplete onDropComplete) {
    // Called only for its effect: the inventory HUD is up before the first item needs its button.
    InventoryHud();
    PlayerView* hero = _playerController ? _playerController->PlayerView() : nullptr;
    // Read once, so the row stays straight even if the hero moves between two drops.
    const glm::vec3 body = hero ? hero->BodyPosition() : transform().position();
    const float count = static_cast<float>(equipmentsData.size());
    for (std::size_t i = 0; i < equipmentsData.size(); ++i) {
        const std::shared_ptr<EquipmentData> item = equipmentsData[i];
        // A row across the hero's way, centred on it.
        const glm::vec3 landing{body.x - (count - 1.0f) * DROP_ICONS_SPACE / 2.0f +
                                    static_cast<float>(i) * DROP_ICONS_SPACE,
                                body.y, body.z + LANDING_AHEAD};
        if (LootDropIcon* icon = MakeWorldIcon(item)) {
            eng::Ref<LootDropIcon> worldIcon(icon);
            JumpIconInWorldPredefinedPosition(
                icon->transform(), landing, [onDropComplete, landing, item] { onDropComplete(landing, item); },
                [worldIcon] {
                    if (LootDropIcon* landed = worldIcon.Get()) landed->SetActiveGlow(true);
                });
        } else {
            onDropComplete(landing, item);
        }
        co_await eng::WaitSeconds{DROP_INTERVAL};
    }
}

void ChestDropLoot::StartFlyLootToInventory(const std::shared_ptr<EquipmentData>& equipData, glm::vec3 endPosition,
                                            int opening) {
    auto copy = std::make_shared<EquipmentData>(equipData->EquipmentType(), equipData->Level(), 0);
    eng::Ref<ChestDropLoot> self(this);
    PlayerController* hero = _playerController;
    FlyItemToInventory(copy, endPosition, [self, hero, copy, opening] {
        ChestDropLoot* chest = self.Get();
        // Raising the event needs the chest, storing the item does not: the item is kept even when
        // the chest is destroyed during the flight.
        if (chest) chest->OnLootDroppedHandler(copy);
        // With the inventory full the item is lost.
        if (hero) hero->SetInventoryEquipment(copy);
        if (chest && chest->_opening == opening) chest->StartCloseAnimation();
    });
}

void ChestDropLoot::StartCloseAnimation() {
    // The items set off 0.25 s apart, so later ones can arrive during the animation; they must not
    // stack a second pop and shrink on it.
    if (_isInCloseAnimation) return;
    _isInCloseAnimation = true;
    eng::Transform& t = transform();
    eng::tween::Scale(t, _baseScale * POP_SCALE, POP_SECONDS).SetEase(eng::Ease::OutSine).SetDelay(POP_DELAY).SetId(this);
    eng::Ref<ChestDropLoot> self(this);
    eng::tween::Scale(t, glm::vec3(0.0f), SHRINK_SECONDS)
        .SetEase(eng::Ease::InSine)
        .SetDelay(SHRINK_DELAY)
        .SetId(this)
        .OnComplete([self] {
            ChestDropLoot* chest = self.Get();
            if (!chest) return;
            chest->_isInCloseAnimation = false;
            chest->gameObject()->SetActive(false);
            chest->ReleasePause();
        });
}

void ChestDropLoot::ReleasePause() {
    // ChestOpen is a single flag for the whole battle, so a chest that did not set it must not
    // clear it when it is closed.
    if (!_holdsPause) return;
    _holdsPause = false;
    if (_battleManager) _battleManager->SetPause(PauseType::ChestOpen, false);
}

void ChestDropLoot::OpenObject() {
    TakeBaseScale();
    _isOpened = true;
    SetOpenModel(true);
    if (_openChestParticleSystem) _openChestParticleSystem->gameObject()->SetActive(false);
    PlayActionParticle();
}

void ChestDropLoot::CloseObject() {
    TakeBaseScale();
    // An opening cut short: its shrink and its drop stop, and its pause goes.
    eng::Tweens().Kill(this);
    StopAllRoutines();
    ReleasePause();
    ++_opening;
    _isOpened = false;
    _isInCloseAnimation = false;
    SetOpenModel(false);
    if (_openChestParticleSystem) {
        _openChestParticleSystem->gameObject()->SetActive(true);
        _openChestParticleSystem->Play(true);
    }
    // A finished shrink leaves the scale at zero and an interrupted one somewhere on the way, so
    // the size is restored here. Whether the object is active is left as it is.
    transform().SetLocalScale(_baseScale);
}
