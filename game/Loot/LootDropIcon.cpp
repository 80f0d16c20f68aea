/*
 * Dresses a dropped item's world icon from the configuration and keeps its drawing order in step
 * with its depth. Inject has to come before Setup, because both the picture and the background are
 * looked up in the injected configuration.
 */
#include "Loot/LootDropIcon.h"

#include "Config/Config.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Utilites/SortingSpritesUtilite.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr int SPECIAL_BACKGROUND_KEY = -1;
}

void LootDropIcon::Inject(eng::DiContainer& container) { _config = container.TryResolve<Config>(); }

const eng::Sprite* LootDropIcon::WorldBackground(const Config* config, const ::EquipmentData& item) {
    if (!config) return nullptr;
    // A special item ignores its level: at level 3 it looks up key -1, while an ordinary level 3
    // item looks up key 3.
    const int key = item.IsSpecial() ? SPECIAL_BACKGROUND_KEY : item.Level();
    const auto& map = config->EquipmentLevelToWorldItemBGSpriteMap();
    auto it = map.find(key);
    if (it == map.end()) {
        eng::LogError("No world item background for key {0} ({1})", key, item.Id());
        return nullptr;
    }
    return it->second;
}

void LootDropIcon::Setup(std::shared_ptr<::EquipmentData> equipmentData) {
    _equipmentData = std::move(equipmentData);
    if (!_equipmentData) return;
    if (_settings.icon && _config) _settings.icon->sprite = _config->GetEquipmentIcon(_equipmentData->Id());
    // When no background is found, the sprite already on the renderer stays, so a gap in the map
    // does not blank the icon.
    if (const eng::Sprite* bg = WorldBackground(_config, *_equipmentData); bg && _settings.bg)
        _settings.bg->sprite = bg;
}

void LootDropIcon::SetActiveGlow(bool isActive) {
    if (!_settings.glowParticle) return;
    if (isActive)
        _settings.glowParticle->Play(true);
    else
        _settings.glowParticle->Stop(true, eng::ParticleEffect::StopBehavior::StopEmittingAndClear);
}

void LootDropIcon::OnUpdate() {
    if (_settings.sortingGroup)
        _settings.sortingGroup->sortingOrder =
            SortingSpritesUtilite::GetSortingOrderByZPosition(transform().position().z);
}
