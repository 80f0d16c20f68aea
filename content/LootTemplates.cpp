/*
 * Builds the loot icons and the objects that drop them. Each builder assembles a small object
 * tree, collects pointers to its parts in a Settings value and passes that to the component that
 * drives the object. Barrels and the chest share BuildDropObjectParts, which also looks up the
 * icon templates by path. RegisterLootTemplates ties it together: layer and sprites first, then
 * icons, then the objects that refer to them.
 */
#include "content/LootTemplates.h"

#include "BattleField/StaticBattleFieldObject.h"
#include "BattleField/StaticDropItems/BarrelDropLoot.h"
#include "BattleField/StaticDropItems/BarrelTutorDropLoot.h"
#include "BattleField/StaticDropItems/ChestDropLoot.h"
#include "Loot/LootCoinsIcon.h"
#include "Loot/LootCoinsIconUi.h"
#include "Loot/LootDropIcon.h"
#include "Loot/LootDropIconUi.h"
#include "Managers/LootManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

#include <string>

namespace {

const char* const COIN_SPRITE = "LootSprites/Coin";
const char* const GLOW_SPRITE = "LootSprites/Glow";
const char* const BARREL_CLOSED_SPRITE = "LootSprites/BarrelClosed";
const char* const BARREL_OPEN_SPRITE = "LootSprites/BarrelOpen";
const char* const CHEST_CLOSED_SPRITE = "LootSprites/ChestClosed";
const char* const CHEST_OPEN_SPRITE = "LootSprites/ChestOpen";

constexpr glm::vec2 ITEM_ICON_SIZE{140.0f, 140.0f};  // pixels
constexpr glm::vec2 COIN_ICON_SIZE{80.0f, 80.0f};
constexpr glm::vec3 DROP_OBJECT_COLLIDER{1.4f, 1.4f, 1.4f};  // world units

// With no parent given, a null transform is passed on, which is how the builders make their roots.
eng::SceneObject* Create(const std::string& name, eng::SceneObject* parent = nullptr) {
    return eng::Engine::Current().CreateObject(name, parent ? &parent->transform() : nullptr);
}

// A null sprite path is allowed and leaves the renderer without a sprite; the item icon uses this
// for its background and picture.
eng::SpriteRenderer* AddSprite(eng::SceneObject* o, const char* sprite) {
    auto* renderer = o->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = sprite ? eng::Resources::LoadSprite(sprite) : nullptr;
    return renderer;
}

// A screen image that flies over everything: never hit, so that it takes no tap.
eng::Image* AddFlyingImage(eng::SceneObject* o, const char* sprite, glm::vec2 size) {
    eng::RectTransform::Ensure(o)->sizeDelta = size;
    auto* image = o->AddComponent<eng::Image>();
    image->sprite = sprite ? eng::Resources::LoadSprite(sprite) : nullptr;
    image->raycastTarget = false;
    return image;
}

// The background and the picture are handed over without sprites, while the glow has its own
// sprite and its effect is started here. The sorting group on the root keeps the three parts
// together in the draw order.
eng::SceneObject* BuildLootDropIcon() {
    eng::SceneObject* root = Create("LootDropIcon");
    LootDropIcon::Settings s;
    s.sortingGroup = root->AddComponent<eng::SortingGroup>();
    s.bg = AddSprite(Create("Bg", root), nullptr);
    s.icon = AddSprite(Create("Icon", root), nullptr);
    // Order 1 puts the picture over the background, which keeps the renderer's default order.
    s.icon->sortingOrder = 1;
    eng::SceneObject* glow = Create("Glow", root);
    AddSprite(glow, GLOW_SPRITE);
    s.glowParticle = glow->AddComponent<eng::ParticleEffect>();
    s.glowParticle->Play(true);
    root->AddComponent<LootDropIcon>(s);
    return root;
}

// The screen counterpart of the world icon: images in place of sprite renderers, with no sorting
// group and no glow.
eng::SceneObject* BuildLootDropIconUi() {
    eng::SceneObject* root = Create("LootDropIconUi");
    eng::RectTransform::Ensure(root)->sizeDelta = ITEM_ICON_SIZE;
    LootDropIconUi::Settings s;
    s.bg = AddFlyingImage(Create("Bg", root), nullptr, ITEM_ICON_SIZE);
    // At 0.8 of the 140 pixel background the picture is 112 pixels wide, which leaves a rim of 14
    // pixels on each side when it is centred.
    s.icon = AddFlyingImage(Create("Icon", root), nullptr, ITEM_ICON_SIZE * 0.8f);
    root->AddComponent<LootDropIconUi>(s);
    return root;
}

// The component needs only the sorting group, as the coin's sprite is fixed here and does not
// change with the loot.
eng::SceneObject* BuildLootCoinsIcon() {
    eng::SceneObject* root = Create("LootCoinsIcon");
    auto* group = root->AddComponent<eng::SortingGroup>();
    AddSprite(Create("Coin", root), COIN_SPRITE);
    root->AddComponent<LootCoinsIcon>(group);
    return root;
}

// Unlike the item icon, the image sits on the root itself, so the root's own rectangle is the 80
// pixel coin.
eng::SceneObject* BuildLootCoinsIconUi() {
    eng::SceneObject* root = Create("LootCoinsIconUi");
    AddFlyingImage(root, COIN_SPRITE, COIN_ICON_SIZE);
    root->AddComponent<LootCoinsIconUi>();
    return root;
}

// What barrels and chests share: the four icon templates, the two models, the opening burst, a
// collider on the "Chest" layer and the draw order of a static battlefield object.
StaticDropObjectBase::Settings BuildDropObjectParts(eng::SceneObject* root, const char* closedSprite,
                                                    const char* openSprite) {
    // These lookups run whenever a barrel or chest is built, so the icon templates must be
    // registered by then. The names are easy to mix up: lootDropIconPrefab takes the screen icon,
    // lootDropIconWorldPrefab the one in the world.
    StaticDropObjectBase::Settings s;
    s.lootDropIconPrefab = eng::Resources::LoadTemplate(LOOT_DROP_ICON_UI_TEMPLATE_PATH);
    s.lootDropIconWorldPrefab = eng::Resources::LoadTemplate(LOOT_DROP_ICON_TEMPLATE_PATH);
    s.lootDropCoinsWorldPrefab = eng::Resources::LoadTemplate(LOOT_COINS_ICON_TEMPLATE_PATH);
    s.lootDropCoinsUiPrefab = eng::Resources::LoadTemplate(LOOT_COINS_ICON_UI_TEMPLATE_PATH);
    eng::SceneObject* closed = Create("Closed", root);
    AddSprite(closed, closedSprite);
    s.closeObject = &closed->transform();
    eng::SceneObject* open = Create("Open", root);
    AddSprite(open, openSprite);
    // Both models stand in the same place, so the open one starts inactive and only the closed one
    // is seen.
    open->SetActive(false);
    s.openObject = &open->transform();
    s.actionParticle = Create("ActionParticle", root)->AddComponent<eng::ParticleEffect>();

    // The layer is looked up by the same constant that RegisterLootTemplates registers, so the
    // object and the code using that constant agree on the layer.
    root->layer = eng::Layers::Register(LootManager::CHEST_LAYER);
    auto* collider = root->AddComponent<eng::BoxCollider>();
    collider->size = DROP_OBJECT_COLLIDER;
    // Raises the box by half its height, 0.7, so that it spans from 0 to 1.4 above the root.
    // Centred on the root, half of it would lie below the ground the object stands on.
    collider->center = {0.0f, DROP_OBJECT_COLLIDER.y / 2.0f, 0.0f};
    root->AddComponent<eng::SortingGroup>();
    root->AddComponent<StaticBattleFieldObject>();
    return s;
}

// Barrel may be any component that can be constructed from StaticDropObjectBase::Settings; the
// plain and the tutorial barrel differ only in that component and in the object's name.
template <class Barrel>
eng::SceneObject* BuildBarrel(const char* name) {
    eng::SceneObject* root = Create(name);
    // The argument is evaluated before AddComponent runs, so the models, collider and sorting
    // group are already on the root when the barrel component is constructed.
    root->AddComponent<Barrel>(BuildDropObjectParts(root, BARREL_CLOSED_SPRITE, BARREL_OPEN_SPRITE));
    return root;
}

eng::SceneObject* BuildChest() {
    eng::SceneObject* root = Create("Chest");
    StaticDropObjectBase::Settings s = BuildDropObjectParts(root, CHEST_CLOSED_SPRITE, CHEST_OPEN_SPRITE);
    // The sparkle hangs on the root and not on the closed model, so switching that model off does
    // not hide it. ChestDropLoot gets the effect as a separate argument because barrels have none.
    eng::SceneObject* sparkle = Create("ClosedSparkle", root);
    AddSprite(sparkle, GLOW_SPRITE);
    root->AddComponent<ChestDropLoot>(s, sparkle->AddComponent<eng::ParticleEffect>());
    return root;
}

}  // namespace

void RegisterLootTemplates() {
    eng::Layers::Register(LootManager::CHEST_LAYER);
    // The builders load their sprites by these same constants, so a sprite added to a builder has
    // to be added to this list too.
    for (const char* sprite : {COIN_SPRITE, GLOW_SPRITE, BARREL_CLOSED_SPRITE, BARREL_OPEN_SPRITE, CHEST_CLOSED_SPRITE,
                               CHEST_OPEN_SPRITE})
        eng::Resources::RegisterSprite(sprite);
    eng::Resources::RegisterTemplate(LOOT_DROP_ICON_TEMPLATE_PATH, eng::Template::Make("LootDropIcon", BuildLootDropIcon));
    eng::Resources::RegisterTemplate(LOOT_DROP_ICON_UI_TEMPLATE_PATH,
                                     eng::Template::Make("LootDropIconUi", BuildLootDropIconUi));
    eng::Resources::RegisterTemplate(LOOT_COINS_ICON_TEMPLATE_PATH,
                                     eng::Template::Make("LootCoinsIcon", BuildLootCoinsIcon));
    eng::Resources::RegisterTemplate(LOOT_COINS_ICON_UI_TEMPLATE_PATH,
                                     eng::Template::Make("LootCoinsIconUi", BuildLootCoinsIconUi));
    // BuildBarrel takes a name, while the other builders passed to Make take no arguments; the
    // lambda fills the name in and picks the component type.
    eng::Resources::RegisterTemplate(BARREL_TEMPLATE_PATH,
                                     eng::Template::Make("Barrel", [] { return BuildBarrel<BarrelDropLoot>("Barrel"); }));
    eng::Resources::RegisterTemplate(BARREL_TUTOR_TEMPLATE_PATH, eng::Template::Make("BarrelTutor", [] {
                                         return BuildBarrel<BarrelTutorDropLoot>("BarrelTutor");
                                     }));
    eng::Resources::RegisterTemplate(CHEST_TEMPLATE_PATH, eng::Template::Make("Chest", BuildChest));
}
