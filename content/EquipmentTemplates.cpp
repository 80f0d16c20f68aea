/*
 * Registers a model template for each usable row of the configuration's equipment table. A fixed
 * table gives the parts for an equipment type, and the level picks the colour of the tinted ones;
 * the builder sets the parts as children under one root. A row that cannot be read or matched is
 * logged and passed over, so it does not stop the others.
 */
#include "content/EquipmentTemplates.h"

#include "Config/Config.h"
#include "GameCore/Player/EquipmentSet.h"
#include "GameCore/Player/FarWeaponItem.h"
#include "GameCore/Player/PlayerView.h"
#include "GameCore/Stats/EquipmentId.h"
#include "GameCore/Stats/EquipmentType.h"
#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <optional>
#include <vector>

namespace {

struct ItemPart {
    const char* name;
    glm::vec3 at;     // local position under the item's root
    glm::vec3 scale;  // the part's size
    bool tinted;      // takes the level's colour
};

// Holds nothing about levels: one look serves every level of its type.
struct ItemLook {
    EquipmentType type;
    std::vector<ItemPart> parts;
};

// Weapons are held at the grip, along +y; the body items sit on the head holder, armour hanging down.
const std::array<ItemLook, 7> ITEM_LOOKS{{
    {EquipmentType::EmptyHand, {{"Fist", {0.0f, 0.0f, 0.0f}, {0.1f, 0.1f, 0.1f}, false}}},
    {EquipmentType::EmptyBody, {{"Tunic", {0.0f, -0.6f, 0.0f}, {0.45f, 0.6f, 0.25f}, false}}},
    {EquipmentType::Mace, {{"Handle", {0.0f, 0.3f, 0.0f}, {0.04f, 0.6f, 0.04f}, false}, {"Head", {0.0f, 0.65f, 0.0f}, {0.15f, 0.15f, 0.15f}, true}}},
    {EquipmentType::Sword, {{"Grip", {0.0f, 0.08f, 0.0f}, {0.04f, 0.16f, 0.04f}, false},
               {"Guard", {0.0f, 0.17f, 0.0f}, {0.2f, 0.03f, 0.04f}, true},
               {"Blade", {0.0f, 0.55f, 0.0f}, {0.06f, 0.75f, 0.01f}, true}}},
    {EquipmentType::Axe, {{"Handle", {0.0f, 0.35f, 0.0f}, {0.04f, 0.7f, 0.04f}, false}, {"Blade", {0.1f, 0.62f, 0.0f}, {0.18f, 0.16f, 0.02f}, true}}},
    {EquipmentType::BodyArmor, {{"Chest", {0.0f, -0.55f, 0.0f}, {0.5f, 0.55f, 0.3f}, true}, {"Shoulders", {0.0f, -0.3f, 0.0f}, {0.6f, 0.1f, 0.3f}, true}}},
    {EquipmentType::Torch, {{"Stick", {0.0f, 0.25f, 0.0f}, {0.04f, 0.5f, 0.04f}, false}, {"Flame", {0.0f, 0.55f, 0.0f}, {0.1f, 0.14f, 0.1f}, true}}},
}};

// Wood, iron, steel, dark steel, gold; higher levels keep the last.
const std::array<eng::Color, 5> LEVEL_TINTS{{
    {0.55f, 0.38f, 0.22f, 1.0f},
    {0.6f, 0.6f, 0.62f, 1.0f},
    {0.8f, 0.82f, 0.86f, 1.0f},
    {0.3f, 0.32f, 0.38f, 1.0f},
    {0.95f, 0.78f, 0.25f, 1.0f},
}};
// For parts that look the same at every level, such as handles and grips.
const eng::Color UNTINTED{0.45f, 0.3f, 0.18f, 1.0f};
constexpr const char* COLOR_PROPERTY = "_Color";

// Returns null for a type without a look. Otherwise the pointer leads into a constant table with
// static lifetime, so a builder may keep it.
const ItemLook* FindLook(EquipmentType type) {
    for (const ItemLook& look : ITEM_LOOKS)
        if (look.type == type) return &look;
    return nullptr;
}

eng::SceneObject* BuildItem(const std::string& name, const ItemLook& look, int level) {
    eng::Engine& engine = eng::Engine::Current();
    eng::SceneObject* root = engine.CreateObject(name);
    root->AddComponent<FarWeaponItem>();
    root->AddComponent<EquipmentSet>();
    // Levels count from 1 and the array from 0: level 3 takes index 2, and level 8 is clamped to 5
    // and takes index 4. The upper bound must stay equal to the number of tints.
    const eng::Color tint = LEVEL_TINTS[static_cast<std::size_t>(std::clamp(level, 1, 5) - 1)];
    for (const ItemPart& part : look.parts) {
        eng::SceneObject* o = engine.CreateObject(part.name, &root->transform());
        o->transform().SetLocalPosition(part.at);
        o->transform().SetLocalScale(part.scale);
        o->AddComponent<eng::MeshRenderer>()->SetColor(COLOR_PROPERTY, part.tinted ? tint : UNTINTED);
    }
    return root;
}

}  // namespace

void RegisterEquipmentTemplates() {
    // Done ahead of the configuration check, so the layer is registered even when the function
    // returns early.
    eng::Layers::Register(PlayerView::PLAYER_CHARACTER_LAYER);
    // One template per row of the equipment table, so that every item the game can make has one.
    auto config = eng::Resources::LoadJson("Config");
    if (!config || !config->is_object() || !config->contains("EquipmentData") ||
        !(*config)["EquipmentData"].is_array()) {
        eng::Log::Error("Equipment templates: the asset \"Config\" has no equipment table.");
        return;
    }
    int index = 0;
    for (const auto& row : (*config)["EquipmentData"]) {
        // The order of the tests matters: indexing a constant JSON object with a missing key is
        // undefined, so each key's presence is checked before its value is read.
        const bool readable = row.is_object() && row.contains("EquipmentType") && row["EquipmentType"].is_string() &&
                              row.contains("Level") && row["Level"].is_number_integer();
        const auto type = readable ? ParseEquipmentType(row["EquipmentType"].get<std::string>()) : std::nullopt;
        // An unreadable row gets level 0, which the check below rejects along with levels under 1
        // from the table.
        const int level = readable ? row["Level"].get<int>() : 0;
        const ItemLook* look = type ? FindLook(*type) : nullptr;
        if (!look || level < 1) {
            eng::LogError("Equipment templates: row {0} of the equipment table has no item look; it gets no template.",
                          index);
        } else {
            const std::string id = MakeEquipmentId(*type, level);
            const std::string name = std::string("EquipmentFar_") + id;
            // The builder can run after this pass of the loop has ended, so it captures copies of
            // the name and level; the copied look pointer stays valid because its table is static.
            eng::Resources::RegisterTemplate(Config::EQUIPMENT_PREFABS_PATH + id,
                                             eng::Template::Make(name, [name, look, level] { return BuildItem(name, *look, level); }));
        }
        // Advances for rejected rows too, so a logged index is the row's position in the table,
        // counted from zero.
        ++index;
    }
}
