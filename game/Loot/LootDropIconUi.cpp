/*
 * Dresses an item's screen icon from the configuration injected beforehand, borrowing the
 * background lookup of LootDropIcon so that both icons agree; a background that is not found
 * leaves the image's present sprite in place.
 */
#include "Loot/LootDropIconUi.h"

#include "Config/Config.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Loot/LootDropIcon.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Image.h"

void LootDropIconUi::Inject(eng::DiContainer& container) { _config = container.TryResolve<Config>(); }

void LootDropIconUi::Setup(std::shared_ptr<::EquipmentData> equipmentData) {
    _equipmentData = std::move(equipmentData);
    if (!_equipmentData) return;
    if (_settings.icon && _config) _settings.icon->sprite = _config->GetEquipmentIcon(_equipmentData->Id());
    if (const eng::Sprite* bg = LootDropIcon::WorldBackground(_config, *_equipmentData); bg && _settings.bg)
        _settings.bg->sprite = bg;
}
