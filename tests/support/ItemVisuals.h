#pragma once

#include "Config/Config.h"
#include "GameCore/Player/FarWeaponItem.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <string>
#include <vector>

// A plain far visual (one part with one detail) for every row of the configuration's equipment
// table, set as its EquipmentsPrefabs, and the near hands' two sprites: what the hero's view needs
// to show any item. The templates are returned for the caller to keep while the config is used.
inline std::vector<std::shared_ptr<eng::Template>> GiveItemVisuals(Config& config) {
    std::vector<std::shared_ptr<eng::Template>> templates;
    for (const auto& [id, row] : config.EquipmentData()) {
        templates.push_back(eng::Template::Make("Item_" + id, [name = "Item_" + id] {
            auto* root = eng::Engine::Current().CreateObject(name);
            root->AddComponent<FarWeaponItem>();
            auto* part = eng::Engine::Current().CreateObject("Part", &root->transform());
            eng::Engine::Current().CreateObject("Detail", &part->transform());
            return root;
        }));
    }
    ConfigMap<std::string, eng::Template*> prefabs;
    for (const auto& t : templates) prefabs.emplace(t->name().substr(5), t.get());
    config.SetEquipmentsPrefabs(std::move(prefabs));
    eng::Resources::RegisterSprite("Hands/Empty");
    eng::Resources::RegisterSprite("Hands/Holding");
    config.SetNearHandSprites({eng::Resources::LoadSprite("Hands/Empty"), eng::Resources::LoadSprite("Hands/Holding")});
    return templates;
}
