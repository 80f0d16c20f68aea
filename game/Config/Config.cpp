#include "Config/Config.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

const eng::Sprite* Config::GetEquipmentIcon(const std::string& equipmentId) const {
    if (!_equpmentSprites) _equpmentSprites.emplace();
    auto it = _equpmentSprites->find(equipmentId);
    if (it == _equpmentSprites->end()) {
        const eng::Sprite* sprite = eng::Resources::LoadSprite("UiEquipmentIcons/" + equipmentId);
        if (!sprite) eng::Log::Error("Equipment icon for " + equipmentId + " not found in Resources/UiEquipmentIcons.");
        it = _equpmentSprites->emplace(equipmentId, sprite).first;
    }
    return it->second;
}

void Config::ClearCache() { _equpmentSprites.reset(); }

void Config::OnEditorValidate() { ClearCache(); }

void Config::ConfigureEquipmentPrefabs() {
    ConfigMap<std::string, eng::Template*> prefabs;
    for (auto& [key, row] : _equipmentData) {
        std::string id = row.Id();
        if (eng::Template* t = eng::Resources::LoadTemplate(EQUIPMENT_PREFABS_PATH + id))
            prefabs.emplace(std::move(id), std::move(t));
    }
    _equipmentsPrefabs = std::move(prefabs);
}
