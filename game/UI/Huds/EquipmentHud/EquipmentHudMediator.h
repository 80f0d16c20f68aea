#pragma once

#include "GameCore/Stats/EquipmentSlot.h"
#include "UI/Huds/EquipmentHud/EquipmentHudInputEnum.h"
#include "UI/Huds/EquipmentHud/EquipmentHudView.h"
#include "UI/MVP/Mediator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <glm/vec2.hpp>

#include <any>
#include <memory>
#include <optional>

namespace eng {
class Button;
class DiContainer;
class RectTransform;
class Transform;
}  // namespace eng
class BattleManager;
class Config;
class DraggableUiEquipmentBase;
class EquipmentData;
class EquipmentHudModel;
class InputManager;
class LootManager;
class PlayerController;
class PlayerEquipmentSlotView;
class PlayerInventorySlotView;
class SaveGameModel;
class SaveManager;
class SceneObjectsHolder;
class SellEquipmentSlot;
class Timer;
class TutorUi;
class UiManager;

// The inventory screen's presenter: the open/close toggle with its pauses and the start of a
// stage, drag-and-drop of items (onto a slot, merge, swap, sell, return), and the screen's answer
// to changes of the hero's items. The hero's items change only through PlayerController, except
// a merge below the next level, which raises the target's merge points in place.
//
// The tutorial's steps 1 to 6 are driven from here: the chest button, the ends of the slides, the
// hero's equipment changes and the merges move the record's step on, show each step's overlay and
// lift the elements its hand points at; the last merge stores the record.
//
// A dragged item belongs to the mediator's drag record from the press to the drop: it has left the
// hero's data, and every way a drag can end without a drop (the screen hidden, a second press, the
// application leaving) puts it back where it came from.
class EquipmentHudMediator : public Mediator<EquipmentHudView> {
public:
    static constexpr int SELL_PRICE_FACTOR = 2;  // coins per power-score point
    static constexpr int SELL_COIN_ICONS = 5;
    // The tutorial lifts the elements the player must reach above its overlay: cells, slots and the
    // chest button to this sorting order, the drag widget above them.
    static constexpr int TUTOR_LIFT_ORDER = 2;
    static constexpr int TUTOR_DRAG_LIFT_ORDER = 3;
    static constexpr float TUTOR_GESTURE_SECONDS = 1.0f;  // the hand's drag from one element to another

    // After every merge, with the widget that received it.
    eng::Event<DraggableUiEquipmentBase*> OnMergeItems;

    EquipmentHudMediator() = default;

    void Inject(eng::DiContainer& container) override;

    // Opens the screen from code; nothing when the hero is dead or the screen is open already.
    void OpenInventory();
    // The screen's own state: closed shows only the chest button. True before Show.
    bool IsClosed() const;
    // The view's chest button; none without a view.
    eng::Button* OpenCloseButton() const;
    // The chest icon, end point of every item flight into the inventory; none without a view.
    eng::Transform* ChestIcon() const;
    eng::RectTransform* GetPlayerEquipmentIconsTransform(EquipmentSlot slot) const;
    eng::RectTransform* GetPlayerInventoryIconTransform(int index) const;
    // Timer::OnTick handler; nothing to do per frame.
    void Update();

    // True from a press on a filled slot until the item is dropped or put back.
    bool IsDragging() const { return _isDragging; }

protected:
    void Show() override;
    // Puts a dragged item back, then detaches what Show attached. Pauses, camera and model stay.
    void Hide() override;

private:
    // Where the dragged item came from, taken at the press.
    struct DragRecord {
        std::shared_ptr<EquipmentData> item;
        EquipmentSlot equipmentSlot = EquipmentSlot::None;  // None: it came from a cell
        int inventoryIndex = -1;
        bool FromEquipmentSlot() const { return equipmentSlot != EquipmentSlot::None; }
    };

    void OnInputReceived(EquipmentHudInputEnum input, std::any argument);
    void OnOpenAnimationCompleteHandler();
    void OnCloseAnimationCompleteHandler();
    void OnTouchStartHandler(glm::vec2 screenPosition);
    void OnSwipeHandler(glm::vec2 position, glm::vec2 frameDelta, glm::vec2 totalDelta);
    void OnSwipeEndHandler(glm::vec2 screenPosition, glm::vec2 frameDelta, glm::vec2 totalDelta);
    void OnPlayerEquipmentChangedHandler(std::shared_ptr<EquipmentData> equipmentData, EquipmentSlot slot);
    void OnPlayerInventoryChanged(int index);
    void OnPlayerBaseStatsChanged();
    void OnMergeItemsHandler(DraggableUiEquipmentBase* target);
    void OnApplicationLeavingHandler();
    // The chest button's share of the tutorial, after the screen's state was inverted.
    void OnTutorialChestButton(bool opened);
    // The step's overlay, or none (one is still shown, or its template is missing).
    TutorUi* ShowTutor(int step);
    void PointTutorAtChestButton(TutorUi* tutor) const;
    void ShowTutorGesture(TutorUi* tutor, eng::Transform* from, eng::Transform* to) const;
    // The view's elements the tutorial lifts and points at; none without a view.
    eng::Transform* ChestButtonTransform() const;
    eng::Transform* CellTransform(int index) const;
    eng::Transform* LeftArmTransform() const;
    eng::Transform* DragWidgetTransform() const;

    static bool IsEquipmentSlot(DraggableUiEquipmentBase* widget, PlayerEquipmentSlotView*& slot);
    static bool IsInventorySlot(DraggableUiEquipmentBase* widget, PlayerInventorySlotView*& slot);

    // The drop of the dragged item D onto a filled widget holding E.
    void MergeEquipment(const std::shared_ptr<EquipmentData>& dragged, DraggableUiEquipmentBase* target);
    void SwapEquipment(const DragRecord& dragged, DraggableUiEquipmentBase* dropOnSlot);
    void DropOnEmptySlot(const DragRecord& dragged, DraggableUiEquipmentBase* target);
    void SellEquipment(const std::shared_ptr<EquipmentData>& dragged, SellEquipmentSlot* sellSlot);
    // The dragged item goes back to its origin (to the first empty cell when an arrival has taken
    // it meanwhile); nothing without a drag record.
    void ReturnDruggedBack();
    // The dragged item's own cell while it is still empty, else the first empty cell; -1 when
    // none is empty. An equipment slot's item has no cell: the first empty one.
    int FreeCellForOrigin() const;
    // Ends a drag that has no drop: the item goes back and the drag widget hides.
    void CancelDrag();
    // The drag widget hides and the slots stop glowing; the record stays for the drop to read.
    void EndDragVisuals();
    void StartStage();
    // The run HUD of each closing; both do nothing until the run HUD is built in.
    void ShowRunHud();
    void HideRunHud();
    // Sale coins: five icons fly from the sell slot, the first arrival pays.
    void FlyCoins(int amount, SellEquipmentSlot* sellSlot);
    // The hero's health and whether the inventory is full, as the screen shows them.
    void RefreshHeroState();
    void Notify();

    std::shared_ptr<EquipmentHudModel> _model;

    // Injected; the scopes outlive the mediator. Any may be none.
    UiManager* _uiManager = nullptr;
    SceneObjectsHolder* _sceneObjectsHolder = nullptr;
    SaveGameModel* _save = nullptr;
    InputManager* _inputManager = nullptr;
    PlayerController* _playerController = nullptr;
    Timer* _timer = nullptr;
    BattleManager* _battleManager = nullptr;
    SaveManager* _saveManager = nullptr;
    Config* _config = nullptr;
    LootManager* _lootManager = nullptr;

    eng::Ref<eng::RectTransform> _canvasrectTransform;    // the UI canvas's, kept at Show; places the drag widget
    eng::Ref<DraggableUiEquipmentBase> _draggedFromSlot;  // the widget the current drag started on
    std::optional<DragRecord> _drag;
    bool _isDragging = false;
};
