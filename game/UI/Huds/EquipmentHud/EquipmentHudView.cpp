/*
 * Draws the inventory screen from its model and reports back what the player and the platform do.
 * Enabling it builds the cells once, caches the drag widget's rect and starts listening to the
 * chest button. After that, each model change runs through OnModelChanged, which compares the
 * model's open state with the one last played, starts a slide when they differ, then refills the
 * widgets from the model. A slide disables the chest button, and its completion enables the button
 * again and raises the matching event. The model is only read while rendering, but the end of an
 * opening slide also removes entries from its list of changed cells.
 */
#include "UI/Huds/EquipmentHud/EquipmentHudView.h"

#include "GameCore/Stats/EquipmentData.h"
#include "GameCore/Stats/Stats.h"
#include "Managers/CameraManager.h"
#include "UI/Custom/PlayerEquipmentSlotView.h"
#include "UI/Custom/PlayerInventorySlotView.h"
#include "UI/Custom/StatUiView.h"
#include "UI/DisplayHealth.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"


#include <algorithm>
#include <string>

namespace {

// A none component is skipped, so callers can pass optional settings and lookup results unchecked.
void SetActive(eng::Component* c, bool value) {
    if (c) c->gameObject()->SetActive(value);
}

}  // namespace

// Must run before the first OnEnable, because the cells are instantiated through this container.
// The camera manager may be none, so both slides check it before use.
void EquipmentHudView::Inject(eng::DiContainer& container) {
    _container = &container;
    _cameraManager = container.TryResolve<CameraManager>();
}

// --- transforms handed out ---

std::shared_ptr<EquipmentData> EquipmentHudView::DraggedSlotEquipmentData() const {
    return _settings.draggedSlot ? _settings.draggedSlot->EquipmentData() : nullptr;
}

eng::Transform* EquipmentHudView::ChestIcon() const {
    return _settings.openCloseButtonImage ? &_settings.openCloseButtonImage->transform() : nullptr;
}

eng::Transform* EquipmentHudView::LeftArmTransform() const {
    PlayerEquipmentSlotView* slot = EquipmentSlotView(EquipmentSlot::ArmL);
    return slot ? &slot->transform() : nullptr;
}

eng::Transform* EquipmentHudView::DraggedSlotTransform() const {
    return _settings.draggedSlot ? &_settings.draggedSlot->transform() : nullptr;
}

eng::Transform* EquipmentHudView::GetInventorySlotTransform(int index) const {
    PlayerInventorySlotView* cell = InventorySlot(index);
    return cell ? &cell->transform() : nullptr;
}

eng::RectTransform* EquipmentHudView::GetPlayerEquipmentIconsTransform(EquipmentSlot slot) const {
    PlayerEquipmentSlotView* widget = EquipmentSlotView(slot);
    return widget ? widget->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
}

eng::RectTransform* EquipmentHudView::GetPlayerInventoryIconTransform(int index) const {
    PlayerInventorySlotView* cell = InventorySlot(index);
    return cell ? cell->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
}

// Out-of-range indices give none instead of reading past the vector: with eight cells, -1 and 8
// both do. Before the cells are created every index does.
PlayerInventorySlotView* EquipmentHudView::InventorySlot(int index) const {
    if (index < 0 || index >= static_cast<int>(_currentInvenventorySlots.size())) return nullptr;
    return _currentInvenventorySlots[index];
}

// A linear search in which the first widget reporting the slot wins. Empty entries in the settings
// are skipped, and a slot without a widget gives none, which callers have to check.
PlayerEquipmentSlotView* EquipmentHudView::EquipmentSlotView(EquipmentSlot slot) const {
    for (PlayerEquipmentSlotView* widget : _settings.playerEquipment)
        if (widget && widget->EquipmentSlot() == slot) return widget;
    return nullptr;
}

// --- drag widget and chest icon ---

void EquipmentHudView::SetActiveDragSlot(bool isActive) { SetActive(_settings.draggedSlot, isActive); }

// Only x and y are used. The rect is the one cached in OnEnable, so a call before that has no
// effect.
void EquipmentHudView::SetDragSlotPosition(const glm::vec3& position) {
    if (_draggedSlotRectTransform) _draggedSlotRectTransform->SetAnchoredPosition({position.x, position.y});
}

void EquipmentHudView::PunchChestIcon() {
    eng::Image* image = _settings.openCloseButtonImage;
    if (!image) return;
    // A punch still running would leave the icon at an in-between scale. Stopping it and going
    // back to scale 1 first keeps quick repeated arrivals from adding up to a lasting change of
    // size.
    eng::Tweens().Kill(image);
    image->transform().SetLocalScale(glm::vec3(1.0f));
    eng::tween::PunchScale(image->transform(), glm::vec3(CHEST_PUNCH), CHEST_PUNCH_SECONDS, 1, 1.0f)
        .SetEase(eng::Ease::InOutSine)
        .SetId(image);
}

// --- lifecycle ---

void EquipmentHudView::OnEnable() {
    // Every opening hands over a fresh, closed model.
    _isClosed = true;
    // The cells outlive a disable, so a later enable reuses them.
    if (!_slotsCreated) CreateInventorySlots();
    _draggedSlotRectTransform =
        _settings.draggedSlot ? _settings.draggedSlot->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
    SetActiveDragSlot(false);
    AddListener(_settings.openCloseButton, EquipmentHudInputEnum::OpenClose);
}

// Pairs with the AddListener in OnEnable, so that repeated enabling does not leave several
// listeners on the button.
void EquipmentHudView::OnDisable() { RemoveListener(_settings.openCloseButton); }

// Coming back from a pause raises nothing. A pause followed by a quit raises the event twice, so
// its handler must cope with a second call.
void EquipmentHudView::OnApplicationPause(bool paused) {
    if (paused) OnApplicationLeaving.Raise();
}

void EquipmentHudView::OnApplicationQuit() { OnApplicationLeaving.Raise(); }

void EquipmentHudView::CreateInventorySlots() {
    // Set before the checks, so a missing container or template is logged once and not tried again
    // at every enable.
    _slotsCreated = true;
    if (!_container || !_settings.playerEquipmentPrefab) {
        eng::LogError("EquipmentHudView has no inventory cell template to make its {0} cells", INVENTORY_CELLS);
        return;
    }
    // At least one column, since the count divides the index below.
    const int columns = std::max(1, _settings.inventoryColumns);
    // Centres each row on the parent. With 4 columns middle is 1.5, so column 0 sits 1.5 steps to
    // the left and column 3 the same distance to the right. Index 5 is then row 1, column 1: half
    // a step left and one step down.
    const float middle = static_cast<float>(columns - 1) * 0.5f;
    for (int index = 0; index < INVENTORY_CELLS; ++index) {
        auto* cell = _container->Instantiate<PlayerInventorySlotView>(_settings.playerEquipmentPrefab,
                                                                      _settings.inventoryParent);
        if (!cell) {
            eng::LogError("The inventory cell template has no PlayerInventorySlotView at its root");
            continue;
        }
        // No layout component lays the grid out: each cell is placed by its index.
        const int row = index / columns;
        const int column = index % columns;
        eng::RectTransform* rect = eng::RectTransform::Ensure(cell->gameObject());
        rect->SetAnchoredPosition({(static_cast<float>(column) - middle) * _settings.inventoryCellStep.x,
                                   -static_cast<float>(row) * _settings.inventoryCellStep.y});
        // The cell starts empty and learns its index; the next model change fills in the item.
        cell->Setup(nullptr, index);
        _currentInvenventorySlots.push_back(cell);
    }
}

// --- rendering ---

void EquipmentHudView::OnModelChanged(EquipmentHudModel& model) {
    // Runs first. When the lower panel is missing, the slide completes inside this call, so the
    // changed-cell list may already be shorter when the counter below reads it.
    RenderOpenClose(model);

    // Icon 0 is the closed chest, icon 1 the open one.
    if (eng::Image* chest = _settings.openCloseButtonImage)
        chest->sprite = _settings.openCloseButtonIcons[model.IsClosed ? 0 : 1];

    ShowHealth(_settings.healthSlider, _settings.healthText, model.CurrentPlayerHealth, model.MaxPlayerHealth);

    SetActive(_settings.fullIcon, model.IsInventoryFull);
    if (eng::Text* counter = _settings.newItemsCounterText) {
        // The badge is the counter text's parent object. It gives way to the full icon: with two
        // changed cells and a full inventory only the full icon shows.
        if (eng::Transform* badge = counter->transform().parent())
            badge->gameObject()->SetActive(!model.InventoryIndexChanged.empty() && !model.IsInventoryFull);
        counter->text = std::to_string(model.InventoryIndexChanged.size());
    }

    for (int i = 0; i < static_cast<int>(_settings.playerEquipment.size()); ++i) {
        PlayerEquipmentSlotView* widget = _settings.playerEquipment[i];
        if (!widget) continue;
        const EquipmentSlot slot = widget->EquipmentSlot();
        std::shared_ptr<EquipmentData> item;
        // A none map, or a slot the map does not hold, leaves the item empty, and Setup still runs
        // so that the widget drops what it showed before.
        if (model.PlayerEquipments)
            if (auto* found = model.PlayerEquipments->Find(slot)) item = *found;
        widget->Setup(std::move(item), i);
        const bool wanted =
            std::find(model.BackLightSlots.begin(), model.BackLightSlots.end(), slot) != model.BackLightSlots.end();
        // The second argument is true only when the glow changes. A slot already lit and still
        // wanted gets true, false.
        widget->SetActiveBackLight(wanted, wanted != widget->IsActiveBackLight());
    }

    for (int index = 0; index < INVENTORY_CELLS; ++index) {
        PlayerInventorySlotView* cell = InventorySlot(index);
        if (!cell) continue;
        std::shared_ptr<EquipmentData> item;
        if (model.InventoryEquipments && index < static_cast<int>(model.InventoryEquipments->size()))
            item = (*model.InventoryEquipments)[index];
        cell->Setup(std::move(item), index);
    }

    if (model.PlayerStats)
        for (StatUiView* row : _settings.statViews)
            if (row) row->Setup(*model.PlayerStats);

    // The model keeps the last dragged item after the drop, so the widget goes on holding it while
    // hidden.
    if (_settings.draggedSlot && model.DraggedSlotEquipmentData)
        _settings.draggedSlot->Setup(model.DraggedSlotEquipmentData, model.DraggedSlotIndex);

    // Comes after the widget's Setup and depends on whether the widget is active now, so
    // SetActiveDragSlot has to be called before the model change that should show or clear the
    // stats.
    RenderDraggedStats(model);
}

void EquipmentHudView::RenderOpenClose(const EquipmentHudModel& model) {
    // Model changes arrive for many reasons; without this test each one would restart the slide.
    if (model.IsClosed == _isClosed) return;
    if (model.IsClosed)
        PlayClose();
    else
        PlayOpen();
}

void EquipmentHudView::PlayOpen() {
    // Blocks a second press while the panels move. OnOpenSlideComplete lifts the block.
    SetButtonInteractable(false);
    _isClosed = false;
    // The slides carry this view as their id, so this stops those of an earlier opening or closing
    // before new ones move the same holders.
    eng::Tweens().Kill(this);
    // Of the three slides only this one has a completion callback, so the end of the opening is
    // reported once.
    Slide(_settings.downPartHolder, 1, 0.0f, [this] { OnOpenSlideComplete(); });
    Slide(_settings.playerEquipmentIconsHolder[0], 0, 0.0f, {});
    Slide(_settings.playerEquipmentIconsHolder[1], 0, 0.0f, {});
    SetActive(EquipmentSlotView(EquipmentSlot::Body), true);
    if (_settings.healthHolder) _settings.healthHolder->gameObject()->SetActive(true);
    if (_cameraManager) _cameraManager->SetOffsetCamera(true);
}

void EquipmentHudView::PlayClose() {
    SetButtonInteractable(false);
    _isClosed = true;
    eng::Tweens().Kill(this);
    // The mirror of PlayOpen: the lower panel goes to its closed height and the two icon holders
    // part to opposite sides, while the body slot and the health display are switched off at once.
    Slide(_settings.downPartHolder, 1, DOWN_PART_CLOSED_Y, [this] { OnCloseSlideComplete(); });
    Slide(_settings.playerEquipmentIconsHolder[0], 0, -HOLDER_CLOSED_X, {});
    Slide(_settings.playerEquipmentIconsHolder[1], 0, HOLDER_CLOSED_X, {});
    SetActive(EquipmentSlotView(EquipmentSlot::Body), false);
    if (_settings.healthHolder) _settings.healthHolder->gameObject()->SetActive(false);
    if (_cameraManager) _cameraManager->SetOffsetCamera(false);
}

// Moves one coordinate of the holder to end: axis 0 is x, axis 1 is y. An empty onComplete means
// that nobody waits for this slide.
void EquipmentHudView::Slide(eng::RectTransform* holder, int axis, float end, std::function<void()> onComplete) {
    if (!holder) {
        // Without the panel the animation is over at once, so the button comes back.
        if (onComplete) onComplete();
        return;
    }
    eng::Tween tween = eng::Tweens()
                           .To<float>([holder, axis] { return holder->anchoredPosition()[axis]; },
                                      [holder, axis](float value) {
                                          // The position is read afresh on each step and only one
                                          // component is replaced, so the other axis keeps
                                          // whatever value it has.
                                          glm::vec2 position = holder->anchoredPosition();
                                          position[axis] = value;
                                          holder->SetAnchoredPosition(position);
                                      },
                                      end, SLIDE_SECONDS)
                           .SetEase(eng::Ease::InOutSine)
                           .SetId(this)
                           .SetLivenessCheck(eng::tween::AliveWhile(holder->gameObject()));
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void EquipmentHudView::OnOpenSlideComplete() {
    SetButtonInteractable(true);
    if (EquipmentHudModel* model = Model()) {
        std::vector<int>& pending = model->InventoryIndexChanged;
        // Goes through the cells in index order, whatever order the items arrived in. A list of 5,
        // 2 marks cell 2 first and then cell 5, and leaves the list empty.
        for (int index = 0; index < INVENTORY_CELLS; ++index) {
            auto it = std::find(pending.begin(), pending.end(), index);
            if (it == pending.end()) continue;
            if (PlayerInventorySlotView* cell = InventorySlot(index)) {
                cell->PLayPunchEffects();
                cell->SetNewItemIconActive(true);
            }
            pending.erase(it);
        }
    }
    // Raised last, so listeners find the button usable and the new cells already marked.
    OnOpenAnimationComplete.Raise();
}

void EquipmentHudView::OnCloseSlideComplete() {
    SetButtonInteractable(true);
    OnCloseAnimationComplete.Raise();
}

void EquipmentHudView::SetButtonInteractable(bool value) {
    if (_settings.openCloseButton) _settings.openCloseButton->interactable = value;
}

void EquipmentHudView::RenderDraggedStats(const EquipmentHudModel& model) {
    const bool dragging = _settings.draggedSlot && _settings.draggedSlot->gameObject()->activeSelf();
    // The name and all rows are cleared before the early return, so ending a drag, or dragging an
    // item with fewer stats, leaves nothing of the previous item on screen.
    if (_settings.draggedSlotNameText) _settings.draggedSlotNameText->text.clear();
    for (StatUiView* row : _settings.draggedSlotStatViews) SetActive(row, false);
    if (!dragging || !model.DraggedSlotEquipmentData) return;

    const EquipmentData& item = *model.DraggedSlotEquipmentData;
    if (const Stats* stats = item.Stats()) {
        std::size_t k = 0;
        for (const auto& entry : stats->StatsDictionary()) {
            // Stats pair with rows by position, and those beyond the last row are not shown: three
            // stats on two rows show the first two. An empty row entry still uses up its stat,
            // because k advances either way.
            if (k >= _settings.draggedSlotStatViews.size()) break;
            if (StatUiView* row = _settings.draggedSlotStatViews[k]) {
                row->gameObject()->SetActive(true);
                row->Setup(*stats, entry.first);
            }
            ++k;
        }
    }
    if (_settings.draggedSlotNameText) _settings.draggedSlotNameText->text = item.DisplayName();
}
