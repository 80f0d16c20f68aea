/*
 * Opens a barrel and sends its loot through the jumps and flights of the base class. DropItem
 * remembers the number of the current opening, and OnItemArrived acts only while that number still
 * holds, since CloseObject raises it. The tutorial barrel follows the same path with a fixed item
 * instead of a chance roll.
 */
#include "BattleField/StaticDropItems/BarrelDropLoot.h"

#include "BattleField/StaticDropItems/BarrelTutorDropLoot.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Loot/LootDropIcon.h"
#include "Managers/LootManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void BarrelDropLoot::DropLoot() {
    if (IsOpened() || !gameObject()->activeSelf()) return;
    OpenObject();
    if (eng::Rng().Range(0, 100) < ITEM_CHANCE_PERCENT && _lootManager) {
        std::vector<std::shared_ptr<EquipmentData>> loot = _lootManager->GetLootData(1, 0);
        if (!loot.empty()) DropItem(loot.front());
    }
    // Coins and the item jump out together.
    if (_lootManager) DropCoins(_lootManager->GetCoinsAmount());
}

void BarrelDropLoot::DropItem(std::shared_ptr<EquipmentData> item) {
    LootDropIcon* icon = MakeWorldIcon(item);
    const int opening = _opening;
    // Set before the icon is checked, because OnItemArrived clears it on the direct path as well.
    _itemInFlight = true;
    eng::Ref<BarrelDropLoot> self(this);
    if (!icon) {
        OnItemArrived(item, opening);
        return;
    }
    eng::Ref<LootDropIcon> worldIcon(icon);
    JumpIconInWorld(
        icon->transform(),
        [self, worldIcon, item, opening](glm::vec3 landing) {
            // The world icon goes first, even when the barrel no longer exists, so that no icon is
            // left lying on the ground.
            if (LootDropIcon* landed = worldIcon.Get()) eng::Engine::Current().Destroy(landed->gameObject());
            BarrelDropLoot* barrel = self.Get();
            if (!barrel) return;
            barrel->FlyItemToInventory(item, landing, [self, item, opening] {
                if (BarrelDropLoot* arrived = self.Get()) arrived->OnItemArrived(item, opening);
            });
        },
        [worldIcon] {
            if (LootDropIcon* landed = worldIcon.Get()) landed->SetActiveGlow(true);
        });
}

void BarrelDropLoot::OnItemArrived(const std::shared_ptr<EquipmentData>& item, int opening) {
    if (opening != _opening) return;
    // Cleared before the event is raised, so listeners already see HasItemInFlight as false.
    _itemInFlight = false;
    OnLootDroppedHandler(item);
    gameObject()->SetActive(false);
}

void BarrelDropLoot::OpenObject() {
    _isOpened = true;
    SetOpenModel(true);
    PlayActionParticle();
    if (eng::Transform* model = settings().openObject) {
        // A pop still running from an earlier opening ends first, so that its rest size is read.
        eng::Tweens().Kill(model, true);
        const glm::vec3 rest = model->localScale();
        model->SetLocalScale(rest * OPEN_POP_SCALE);
        eng::tween::Scale(*model, rest, OPEN_POP_SECONDS).SetEase(eng::Ease::OutBack);
    }
}

void BarrelDropLoot::CloseObject() {
    _isOpened = false;
    SetOpenModel(false);
    // An item dropped in opening 0 that arrives after this finds 1 here, and OnItemArrived returns
    // without hiding the barrel.
    ++_opening;
    _itemInFlight = false;
    OnLootDropped.Remove(StoreHandlerToken());
}

void BarrelTutorDropLoot::DropLoot() {
    if (IsOpened() || !gameObject()->activeSelf()) return;
    // Raised before OpenObject, so listeners still find IsOpened false.
    OnOpen.Raise();
    OpenObject();
    DropItem(std::make_shared<EquipmentData>(EquipmentType::Axe, 1, 0));
    if (_lootManager) DropCoins(_lootManager->GetCoinsAmount());
}
