/*
 * Builds the inventory screen as a tree of anchored rectangles and registers it together with the
 * two smaller templates it uses, the grid cell and the merge point. Small helpers make a node, an
 * image or a text; the widget builders combine them, fill a settings struct with pointers to the
 * parts and then add the view component that takes it. Creation order matters, since later
 * siblings draw over earlier ones. The sprites are registered before the templates because the
 * builders load them by path.
 */
#include "content/EquipmentHudTemplate.h"

#include "GameCore/Stats/EquipmentSlot.h"
#include "GameCore/Stats/StatsType.h"
#include "UI/Custom/MergeProgress.h"
#include "UI/Custom/PlayerEquipmentSlotView.h"
#include "UI/Custom/PlayerInventorySlotView.h"
#include "UI/Custom/SellEquipmentSlot.h"
#include "UI/Custom/StatUiView.h"
#include "UI/Huds/EquipmentHud/EquipmentHudView.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleEffect.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>

#include <array>
#include <string>

namespace {

constexpr float SCREEN_W = 1080.0f;
constexpr float SCREEN_H = 1920.0f;
constexpr float CELL = 180.0f;
// Twenty pixels more than a cell, which leaves a gap between neighbours.
constexpr float CELL_STEP = 200.0f;
constexpr float DOWN_PART_H = 900.0f;
constexpr float HOLDER_W = 300.0f;
constexpr float HOLDER_H = 420.0f;
// Height of the holders' centres above the screen's middle: high enough that the right-arm slot
// stays clear of the chest button below it, which a press would otherwise reach as well.
constexpr float HOLDER_Y = 260.0f;

// Item icons and merge points rest at this tint; their flashes return to it.
constexpr eng::Color REST_TINT{0.0f, 0.0f, 0.0f, 1.0f};
// Alpha 0, for images that are there to be hit by the pointer and not to be seen.
constexpr eng::Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};

// A sprite path added to this group must also go into the list in RegisterEquipmentHudTemplate,
// which registers the sprites before a builder loads them.
const char* const CHEST_CLOSED_SPRITE = "UiSprites/Inventory/ChestClosed";
const char* const CHEST_OPEN_SPRITE = "UiSprites/Inventory/ChestOpen";
const char* const FULL_SPRITE = "UiSprites/Inventory/Full";
const char* const BADGE_SPRITE = "UiSprites/Inventory/NewItemsBadge";
const char* const NEW_ITEM_SPRITE = "UiSprites/Inventory/NewItem";
const char* const SELL_SPRITE = "UiSprites/Inventory/Sell";
const char* const PANEL_SPRITE = "UiSprites/Inventory/Panel";
const char* const BACK_LIGHT_SPRITE = "UiSprites/Slots/BackLight";
const char* const POINT_ON_SPRITE = "UiSprites/MergePoints/Active";
const char* const POINT_OFF_SPRITE = "UiSprites/MergePoints/Inactive";

// The defaults describe a 100 x 100 rectangle centred in its parent, which is what an empty {}
// passed to Node means.
struct Layout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};  // anchored
    glm::vec2 size{100.0f};
};

// Anchored at one point of the parent's rectangle, with the pivot at the same point.
Layout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {anchor, anchor, anchor, position, size}; }

// A null parent makes a root object, as a template needs. The layout's size is written to
// sizeDelta, which equals the real size only while both anchors coincide, as they do in the
// default layout and in those made by At. A stretched layout would need a different reading of
// size.
eng::SceneObject* Node(const std::string& name, eng::SceneObject* parent, const Layout& layout) {
    eng::SceneObject* o = eng::Engine::Current().CreateObject(name, parent ? &parent->transform() : nullptr);
    auto* rect = o->AddComponent<eng::RectTransform>();
    rect->anchorMin = layout.anchorMin;
    rect->anchorMax = layout.anchorMax;
    rect->pivot = layout.pivot;
    rect->sizeDelta = layout.size;
    // The anchored position is the offset from the anchor to the pivot, so both are in place
    // before it is set.
    rect->SetAnchoredPosition(layout.position);
    return o;
}

// A null sprite leaves a plain rectangle in the given colour. Images ignore the pointer unless hit
// is true, so decoration cannot take a press from the control around it.
eng::Image* AddImage(eng::SceneObject* o, const char* sprite, eng::Color color = {1.0f, 1.0f, 1.0f, 1.0f},
                     bool hit = false) {
    auto* image = o->AddComponent<eng::Image>();
    image->sprite = sprite ? eng::Resources::LoadSprite(sprite) : nullptr;
    image->color = color;
    image->raycastTarget = hit;
    return image;
}

// Texts ignore the pointer, so a press on a caption reaches the control beneath.
eng::Text* AddText(eng::SceneObject* o, const std::string& text) {
    auto* label = o->AddComponent<eng::Text>();
    label->text = text;
    label->raycastTarget = false;
    return label;
}

// The parts every slot widget shares: icon, background, power score, particles and merge strip.
// The root's clear image is what the pointer finds the widget by.
void FillSlotParts(eng::SceneObject* root, DraggableUiEquipmentBase::Settings& s, bool hittable) {
    // The drag widget passes false here; otherwise it would lie under the finger and hide the slot
    // it is being dropped on from the pointer.
    AddImage(root, nullptr, CLEAR, hittable);
    s.bg = AddImage(Node("Bg", root, {}), nullptr);
    s.bg->rectTransform()->sizeDelta = {CELL, CELL};
    // Raised 10 pixels from the centre: in a 180-pixel cell the icon spans 30 to 170 from the
    // bottom, while the merge strip takes 12 to 36. The strip and the power score are made later
    // and draw over the icon where they overlap.
    s.icon = AddImage(Node("Icon", root, At({0.5f, 0.5f}, {0.0f, 10.0f}, {140.0f, 140.0f})), nullptr, REST_TINT);
    s.powerScoreText = AddText(Node("PowerScore", root, At({0.5f, 1.0f}, {0.0f, -8.0f}, {120.0f, 36.0f})), "");
    s.particleSystem = Node("Particles", root, {})->AddComponent<eng::ParticleEffect>();
    s.chestParticleSystem = Node("ChestParticles", root, {})->AddComponent<eng::ParticleEffect>();

    eng::SceneObject* strip = Node("MergeProgress", root, At({0.5f, 0.0f}, {0.0f, 12.0f}, {CELL, 24.0f}));
    MergeProgress::Settings m;
    // No points are made here. The strip is given the point's template, an empty container and the
    // sprites for both states.
    m.piontsPrefab = eng::Resources::LoadTemplate(MERGE_POINT_TEMPLATE_PATH);
    m.pointsContainer = &Node("Points", strip, {})->transform();
    m.activeSprite = eng::Resources::LoadSprite(POINT_ON_SPRITE);
    m.inActiveSprite = eng::Resources::LoadSprite(POINT_OFF_SPRITE);
    s.mergeProgress = strip->AddComponent<MergeProgress>(m);
}

// A point starts with the inactive sprite.
eng::SceneObject* BuildMergePoint() {
    eng::SceneObject* o = Node("MergePoint", nullptr, At({0.5f, 0.5f}, {0.0f, 0.0f}, {20.0f, 20.0f}));
    AddImage(o, POINT_OFF_SPRITE, REST_TINT);
    return o;
}

// Serves two uses: without a parent it makes the grid cell's template, and with one it makes the
// screen's drag widget. It returns the view, from which callers reach the object through
// gameObject().
PlayerInventorySlotView* BuildInventorySlot(eng::SceneObject* parent, const std::string& name, const Layout& layout,
                                            bool hittable) {
    eng::SceneObject* root = Node(name, parent, layout);
    PlayerInventorySlotView::Settings s;
    FillSlotParts(root, s, hittable);
    eng::SceneObject* mark = Node("NewItem", root, At({1.0f, 1.0f}, {-6.0f, -6.0f}, {48.0f, 48.0f}));
    s.newItemIcon = AddImage(mark, NEW_ITEM_SPRITE);
    // The mark starts hidden, but the settings keep the pointer to its image.
    mark->SetActive(false);
    return root->AddComponent<PlayerInventorySlotView>(s);
}

// One cell of the grid, placed by the view under the grid's top middle.
eng::SceneObject* BuildInventoryCell() {
    return BuildInventorySlot(nullptr, "PlayerInventorySlot", At({0.5f, 1.0f}, {0.0f, 0.0f}, {CELL, CELL}), true)
        ->gameObject();
}

PlayerEquipmentSlotView* BuildEquipmentSlot(eng::SceneObject* parent, EquipmentSlot slot, const Layout& layout) {
    eng::SceneObject* root = Node(std::string("EquipmentSlot") + ToString(slot), parent, layout);
    PlayerEquipmentSlotView::Settings s;
    s.equipmentSlot = slot;
    // 210 pixels square against the background's 180, so a rim of 15 pixels shows on each side
    // when it is lit.
    eng::SceneObject* light = Node("BackLight", root, At({0.5f, 0.5f}, {0.0f, 0.0f}, {CELL + 30.0f, CELL + 30.0f}));
    s.backLightBG = AddImage(light, BACK_LIGHT_SPRITE);
    light->SetActive(false);
    // Made first, so that it draws under the background.
    FillSlotParts(root, s, true);
    return root->AddComponent<PlayerEquipmentSlotView>(s);
}

// The icon sits at the left edge and the amount at the right. In a row 190 wide, the 70-pixel icon
// and the 110-pixel amount leave 10 between them. The icon has no sprite yet.
StatUiView* BuildStatRow(eng::SceneObject* parent, const std::string& name, StatsType type, const Layout& layout) {
    eng::SceneObject* root = Node(name, parent, layout);
    StatUiView::Settings s;
    s.statType = type;
    s.statIcon = AddImage(Node("Icon", root, At({0.0f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f})), nullptr);
    s.statAmount = AddText(Node("Amount", root, At({1.0f, 0.5f}, {0.0f, 0.0f}, {110.0f, 60.0f})), "0");
    return root->AddComponent<StatUiView>(s);
}

// Builds the whole screen from back to front: holders, body slot, health, lower panel, chest
// button and drag widget. Moving a block changes what covers what.
eng::SceneObject* BuildEquipmentHud() {
    eng::SceneObject* root = Node("EquipmentHud", nullptr, At({0.5f, 0.5f}, {0.0f, 0.0f}, {SCREEN_W, SCREEN_H}));
    EquipmentHudView::Settings s;

    // Equipment holders slide in from the sides; they rest closed, off the screen.
    auto* left = Node("LeftEquipmentHolder", root,
                      At({0.0f, 0.5f}, {-EquipmentHudView::HOLDER_CLOSED_X, HOLDER_Y}, {HOLDER_W, HOLDER_H}));
    // Mirrors the left holder: the other screen edge and the opposite sign, so both rest the same
    // distance out.
    auto* right = Node("RightEquipmentHolder", root,
                       At({1.0f, 0.5f}, {EquipmentHudView::HOLDER_CLOSED_X, HOLDER_Y}, {HOLDER_W, HOLDER_H}));
    s.playerEquipmentIconsHolder = {left->GetComponent<eng::RectTransform>(),
                                    right->GetComponent<eng::RectTransform>()};
    // The right arm comes first here, while the list of holders above starts with the left, so an
    // index into one list does not fit the other.
    s.playerEquipment.push_back(
        BuildEquipmentSlot(right, EquipmentSlot::ArmR, At({0.5f, 0.5f}, {0.0f, 0.0f}, {CELL, CELL})));
    s.playerEquipment.push_back(
        BuildEquipmentSlot(left, EquipmentSlot::ArmL, At({0.5f, 0.5f}, {0.0f, 0.0f}, {CELL, CELL})));
    // A child of the root and not of a holder, so it does not slide with them; it starts hidden
    // instead.
    PlayerEquipmentSlotView* body =
        BuildEquipmentSlot(root, EquipmentSlot::Body, At({0.5f, 0.5f}, {0.0f, 330.0f}, {CELL, CELL}));
    body->gameObject()->SetActive(false);
    s.playerEquipment.push_back(body);

    // Health, shown while open.
    eng::SceneObject* health = Node("HealthHolder", root, At({0.5f, 1.0f}, {0.0f, -200.0f}, {600.0f, 80.0f}));
    eng::SceneObject* bar = Node("HealthBar", health, At({0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 50.0f}));
    AddImage(bar, nullptr, {0.2f, 0.05f, 0.05f, 1.0f});
    s.healthSlider = bar->AddComponent<eng::Slider>();
    s.healthText = AddText(Node("HealthText", health, At({0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 50.0f})), "");
    s.healthHolder = &health->transform();
    health->SetActive(false);

    // The lower panel: stats on the left, the cells in the middle, the sell slot on the right,
    // the dragged item's name and stats along the bottom. It rests closed, below the screen.
    eng::SceneObject* down =
        Node("DownPart", root, At({0.5f, 0.0f}, {0.0f, EquipmentHudView::DOWN_PART_CLOSED_Y}, {SCREEN_W, DOWN_PART_H}));
    // The panel itself takes hits, so a press between its controls stops here and does not reach
    // what lies behind.
    AddImage(down, PANEL_SPRITE, {1.0f, 1.0f, 1.0f, 1.0f}, true);
    s.downPartHolder = down->GetComponent<eng::RectTransform>();

    // Three steps of 200 make a 600-pixel square. The column count and the step given to the view
    // below have to change together with this size.
    eng::SceneObject* grid =
        Node("InventoryGrid", down, At({0.5f, 1.0f}, {0.0f, -100.0f}, {3 * CELL_STEP, 3 * CELL_STEP}));
    s.inventoryParent = &grid->transform();
    // The grid starts empty; the view is handed the cell's template and the parent for the cells.
    s.playerEquipmentPrefab = eng::Resources::LoadTemplate(INVENTORY_CELL_TEMPLATE_PATH);
    s.inventoryColumns = 3;
    s.inventoryCellStep = {CELL_STEP, CELL_STEP};

    // As with the slots, a clear image on the root takes the pointer, because the icon ignores it.
    eng::SceneObject* sell = Node("SellEquipmentSlot", down, At({1.0f, 1.0f}, {-30.0f, -100.0f}, {CELL, CELL}));
    AddImage(sell, nullptr, CLEAR, true);
    SellEquipmentSlot::Settings sellSettings;
    sellSettings.icon = AddImage(Node("Icon", sell, At({0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 140.0f})), SELL_SPRITE);
    sellSettings.particleSystem = Node("Particles", sell, {})->AddComponent<eng::ParticleEffect>();
    sell->AddComponent<SellEquipmentSlot>(sellSettings);

    const std::array<StatsType, 5> heroStats = {StatsType::Health, StatsType::MeleeDamage, StatsType::RangeDamage,
                                                StatsType::Armor, StatsType::AttackSpeed};
    // Each row starts 120 below the one before: k = 0 gives -100 and k = 4 gives -580. At 100
    // high, the last row ends 680 below the panel's top, 60 above the dragged item's info, which
    // begins at 740. A sixth row would run into it.
    for (std::size_t k = 0; k < heroStats.size(); ++k)
        s.statViews.push_back(BuildStatRow(down, std::string("Stat") + ToString(heroStats[k]), heroStats[k],
                                           At({0.0f, 1.0f}, {20.0f, -100.0f - 120.0f * float(k)}, {190.0f, 100.0f})));

    eng::SceneObject* info = Node("DraggedItemInfo", down, At({0.5f, 0.0f}, {0.0f, 20.0f}, {SCREEN_W, 140.0f}));
    s.draggedSlotNameText = AddText(Node("Name", info, At({0.5f, 1.0f}, {0.0f, 0.0f}, {600.0f, 50.0f})), "");
    // The three rows all start as Health rows. Their offsets are -260, 0 and 260, which leaves 70
    // pixels between rows 190 wide.
    for (int k = 0; k < 3; ++k)
        s.draggedSlotStatViews.push_back(
            BuildStatRow(info, "DraggedStat" + std::to_string(k), StatsType::Health,
                         At({0.5f, 0.0f}, {-260.0f + 260.0f * float(k), 0.0f}, {190.0f, 80.0f})));

    // The chest button stands above the panel's top edge, shown open or closed; it carries the
    // full mark and the new-items badge, which matter most while the screen is closed.
    // Anchored at the screen's lower-right corner by its own.
    const glm::vec2 chestSize = EquipmentHudLayout::CHEST_BUTTON_SIZE;
    // Converts the centre, measured from the screen's lower-left corner, into the offset of the
    // button's lower-right corner from the screen's. With centre (950, 1030) and size 180 that
    // corner is at (1040, 940); taking off the screen's width gives (-40, 940).
    const glm::vec2 chestCorner =
        EquipmentHudLayout::CHEST_BUTTON_CENTER + chestSize * 0.5f * glm::vec2(1.0f, -1.0f) - glm::vec2(SCREEN_W, 0.0f);
    eng::SceneObject* chest = Node("OpenCloseButton", root, At({1.0f, 0.0f}, chestCorner, chestSize));
    s.openCloseButtonImage = AddImage(chest, CHEST_CLOSED_SPRITE, {1.0f, 1.0f, 1.0f, 1.0f}, true);
    s.openCloseButton = chest->AddComponent<eng::Button>();
    // Closed first, then open; the button's image starts with the closed sprite to match the
    // screen's resting state.
    s.openCloseButtonIcons = {eng::Resources::LoadSprite(CHEST_CLOSED_SPRITE),
                              eng::Resources::LoadSprite(CHEST_OPEN_SPRITE)};
    // The full mark takes the upper-left corner and the badge the upper-right. At 64 pixels each
    // on a button 180 wide they leave 52 between them, so both can show at once.
    eng::SceneObject* full = Node("FullIcon", chest, At({0.0f, 1.0f}, {0.0f, 0.0f}, {64.0f, 64.0f}));
    s.fullIcon = AddImage(full, FULL_SPRITE);
    full->SetActive(false);
    eng::SceneObject* badge = Node("NewItemsBadge", chest, At({1.0f, 1.0f}, {0.0f, 0.0f}, {64.0f, 64.0f}));
    AddImage(badge, BADGE_SPRITE);
    // A child of the badge, so that hiding the badge hides the number too.
    s.newItemsCounterText = AddText(Node("Count", badge, At({0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f})), "0");
    badge->SetActive(false);

    // The drag widget follows the finger in the root's space (the canvas's, centred); it is never
    // hit, and drawn last, over everything.
    PlayerInventorySlotView* drag =
        BuildInventorySlot(root, "DraggedSlot", At({0.5f, 0.5f}, {0.0f, 0.0f}, {CELL, CELL}), false);
    drag->gameObject()->SetActive(false);
    s.draggedSlot = drag;

    // Comes after every part is made, since the settings are moved away here and cannot be added
    // to later.
    root->AddComponent<EquipmentHudView>(std::move(s));
    return root;
}

}  // namespace

// Sprites go first, then the merge point and the cell, and the screen last, because building the
// screen loads the other templates by path.
void RegisterEquipmentHudTemplate() {
    for (const char* sprite : {CHEST_CLOSED_SPRITE, CHEST_OPEN_SPRITE, FULL_SPRITE, BADGE_SPRITE, NEW_ITEM_SPRITE,
                               SELL_SPRITE, PANEL_SPRITE, BACK_LIGHT_SPRITE, POINT_ON_SPRITE, POINT_OFF_SPRITE})
        eng::Resources::RegisterSprite(sprite);
    eng::Resources::RegisterTemplate(MERGE_POINT_TEMPLATE_PATH, eng::Template::Make("MergePoint", BuildMergePoint));
    eng::Resources::RegisterTemplate(INVENTORY_CELL_TEMPLATE_PATH,
                                     eng::Template::Make("PlayerInventorySlot", BuildInventoryCell));
    eng::Resources::RegisterTemplate(EQUIPMENT_HUD_TEMPLATE_PATH,
                                     eng::Template::Make("EquipmentHud", BuildEquipmentHud));
}
