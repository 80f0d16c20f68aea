/*
 * Runs the inventory screen between the view, the hero's data, the battle pause and the tutorial.
 * Show builds a model that points into the hero's containers and subscribes the handlers; Hide
 * unsubscribes them. A press takes an item out of the hero's data and keeps it in _drag; the
 * release merges, swaps, drops, sells or returns it. Changes to the hero's items come back through
 * the controller's events, which update the model and notify the view. Tutorial steps advance from
 * the chest button, equipment changes and merges.
 */
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"

#include "BattleField/PauseType.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Stats/EquipmentData.h"
#include "GameCore/Stats/EquipmentId.h"
#include "Managers/BattleManager.h"
#include "Managers/InputManager.h"
#include "Managers/LootManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/SaveManager.h"
#include "System/SceneObjectsHolder.h"
#include "System/Timer.h"
#include "Tutor/TutorUi.h"
#include "Tutor/TutorialStep.h"
#include "UI/Custom/DraggableUiEquipmentBase.h"
#include "UI/Custom/PlayerEquipmentSlotView.h"
#include "UI/Custom/PlayerInventorySlotView.h"
#include "UI/Custom/SellEquipmentSlot.h"
#include "UI/Huds/EquipmentHud/EquipmentHudModel.h"
#include "UI/Huds/MainHud/MainHudMediator.h"
#include "UI/MVP/UiManager.h"
#include "UI/Windows/RunHud/RunHudMediator.h"
#include "Utilites/OverrideSortingUtilite.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <functional>

namespace {

bool Fits(const EquipmentData& item, EquipmentSlot slot) {
    const std::vector<EquipmentSlot>* slots = item.EquipmentSlots();
    // An item without a slot list fits nowhere.
    return slots && std::find(slots->begin(), slots->end(), slot) != slots->end();
}

// Two items of one equipment-table row share its slot list object.
bool SameRow(const EquipmentData& a, const EquipmentData& b) {
    // This compares addresses, not contents. The first test keeps two items without a list from
    // matching, since null equals null.
    return a.EquipmentSlots() && a.EquipmentSlots() == b.EquipmentSlots();
}

}  // namespace

void EquipmentHudMediator::Inject(eng::DiContainer& container) {
    _uiManager = container.Resolve<UiManager>();
    _sceneObjectsHolder = container.Resolve<SceneObjectsHolder>();
    _save = container.Resolve<SaveGameModel>();
    _config = container.Resolve<Config>();
    _inputManager = container.Resolve<InputManager>();
    _playerController = container.Resolve<PlayerController>();
    _timer = container.Resolve<Timer>();
    _battleManager = container.Resolve<BattleManager>();
    _saveManager = container.Resolve<SaveManager>();
    // The loot manager is optional here, and StartStage tests for it before use.
    _lootManager = container.TryResolve<LootManager>();
}

// --- what the screen hands out ---

bool EquipmentHudMediator::IsClosed() const { return !_model || _model->IsClosed; }

eng::Button* EquipmentHudMediator::OpenCloseButton() const { return View() ? View()->OpenCloseButton() : nullptr; }

eng::Transform* EquipmentHudMediator::ChestIcon() const { return View() ? View()->ChestIcon() : nullptr; }

eng::RectTransform* EquipmentHudMediator::GetPlayerEquipmentIconsTransform(EquipmentSlot slot) const {
    return View() ? View()->GetPlayerEquipmentIconsTransform(slot) : nullptr;
}

eng::RectTransform* EquipmentHudMediator::GetPlayerInventoryIconTransform(int index) const {
    return View() ? View()->GetPlayerInventoryIconTransform(index) : nullptr;
}

void EquipmentHudMediator::Update() {}

// --- showing and hiding ---

void EquipmentHudMediator::Show() {
    eng::Canvas* canvas = _sceneObjectsHolder ? _sceneObjectsHolder->UiCanvas() : nullptr;
    // Dragging converts screen points into this rectangle's local space; without it the drag
    // widget is not moved.
    _canvasrectTransform.Reset(canvas ? canvas->rectTransform() : nullptr);

    _model = std::make_shared<EquipmentHudModel>();
    if (_playerController) {
        // The model holds pointers into the hero's data rather than copies, so a redraw reads the
        // current contents.
        _model->PlayerEquipments = &_playerController->PlayerEquipments();
        _model->InventoryEquipments = &_playerController->InventoryEquipments();
        _model->PlayerStats = &_playerController->Stats();
    }
    // The screen is shown in its closed state, with the chest button ready to open it.
    _model->IsClosed = true;
    RefreshHeroState();
    EquipmentHudView* view = View();
    // The view receives the model only after the hero's state has been filled in.
    if (view) view->Model(_model);
    if (_save && _save->TutorialStepIndex == TutorialStep::OpenInventory)
        PointTutorAtChestButton(ShowTutor(TutorialStep::OpenInventory));

    if (view) {
        // Every subscription from here to the end of the method has its counterpart in Hide; a
        // handler added here must be removed there.
        view->OnInputReceived.Add(this, &EquipmentHudMediator::OnInputReceived);
        view->OnOpenAnimationComplete.Add(this, &EquipmentHudMediator::OnOpenAnimationCompleteHandler);
        view->OnCloseAnimationComplete.Add(this, &EquipmentHudMediator::OnCloseAnimationCompleteHandler);
        view->OnApplicationLeaving.Add(this, &EquipmentHudMediator::OnApplicationLeavingHandler);
    }
    if (_inputManager) {
        _inputManager->OnInputDown.Add(this, &EquipmentHudMediator::OnTouchStartHandler);
        _inputManager->OnInputUp.Add(this, &EquipmentHudMediator::OnSwipeEndHandler);
        _inputManager->OnDrag.Add(this, &EquipmentHudMediator::OnSwipeHandler);
    }
    if (_playerController) {
        _playerController->OnEquipmentChanged.Add(this, &EquipmentHudMediator::OnPlayerEquipmentChangedHandler);
        _playerController->OnInventoryEquipmentChanged.Add(this, &EquipmentHudMediator::OnPlayerInventoryChanged);
    }
    if (_save) {
        _save->OnPlayerDamageChanged.Add(this, &EquipmentHudMediator::OnPlayerBaseStatsChanged);
        _save->OnPlayerHealthChanged.Add(this, &EquipmentHudMediator::OnPlayerBaseStatsChanged);
    }
    OnMergeItems.Add(this, &EquipmentHudMediator::OnMergeItemsHandler);
    if (_timer) _timer->OnTick.Add(this, &EquipmentHudMediator::Update);
}

// The model is kept after hiding, so IsClosed goes on answering from its last state.
void EquipmentHudMediator::Hide() {
    // Still attached here, so the model follows the item back.
    CancelDrag();

    // The view is none once the screen service has let it go; Show attached to this one.
    if (EquipmentHudView* view = View()) {
        view->OnInputReceived.Remove(this, &EquipmentHudMediator::OnInputReceived);
        view->OnOpenAnimationComplete.Remove(this, &EquipmentHudMediator::OnOpenAnimationCompleteHandler);
        view->OnCloseAnimationComplete.Remove(this, &EquipmentHudMediator::OnCloseAnimationCompleteHandler);
        view->OnApplicationLeaving.Remove(this, &EquipmentHudMediator::OnApplicationLeavingHandler);
    }
    if (_inputManager) {
        _inputManager->OnInputDown.Remove(this, &EquipmentHudMediator::OnTouchStartHandler);
        _inputManager->OnInputUp.Remove(this, &EquipmentHudMediator::OnSwipeEndHandler);
        _inputManager->OnDrag.Remove(this, &EquipmentHudMediator::OnSwipeHandler);
    }
    if (_playerController) {
        _playerController->OnEquipmentChanged.Remove(this, &EquipmentHudMediator::OnPlayerEquipmentChangedHandler);
        _playerController->OnInventoryEquipmentChanged.Remove(this, &EquipmentHudMediator::OnPlayerInventoryChanged);
    }
    if (_save) {
        _save->OnPlayerDamageChanged.Remove(this, &EquipmentHudMediator::OnPlayerBaseStatsChanged);
        _save->OnPlayerHealthChanged.Remove(this, &EquipmentHudMediator::OnPlayerBaseStatsChanged);
    }
    OnMergeItems.Remove(this, &EquipmentHudMediator::OnMergeItemsHandler);
    if (_timer) _timer->OnTick.Remove(this, &EquipmentHudMediator::Update);
}

// --- opening and closing ---

void EquipmentHudMediator::OnInputReceived(EquipmentHudInputEnum input, std::any /*argument*/) {
    if (input != EquipmentHudInputEnum::OpenClose || !_model) return;
    // A dead hero can neither open nor close the screen.
    if (_playerController && _playerController->IsDead()) return;

    // Read before the flip: a screen that was closed is being opened by this press.
    const bool opened = _model->IsClosed;
    _model->IsClosed = !_model->IsClosed;
    // Runs after the flip, because the tutorial code reads the new IsClosed from the model.
    OnTutorialChestButton(opened);
    // Health is stored in the model as converted numbers, not pointers, so it has to be read again
    // on opening.
    if (!_model->IsClosed) RefreshHeroState();
    Notify();

    if (!_model->IsClosed) {
        if (_battleManager) _battleManager->SetPause(PauseType::InventoryOpen, true);
        return;
    }
    if (_battleManager) _battleManager->SetPause(PauseType::InventoryOpen, false);
    ShowRunHud();
    // If the hero already stands on the level point, closing the screen is what starts the stage.
    if (_playerController && _playerController->PlayerOnLevelPoint()) StartStage();
}

// Opens only, never toggles: a call on an open screen does nothing, so the pause is not set a
// second time.
void EquipmentHudMediator::OpenInventory() {
    if (!_model || !_model->IsClosed) return;
    if (_playerController && _playerController->IsDead()) return;
    HideRunHud();
    _model->IsClosed = false;
    RefreshHeroState();
    Notify();
    if (_battleManager) _battleManager->SetPause(PauseType::InventoryOpen, true);
}

// The same stage is played again from its start: the stage index is not advanced here.
void EquipmentHudMediator::StartStage() {
    const int stage = _save ? _save->StageIndex : 1;
    if (_battleManager) _battleManager->EnableEnemyByLocationIndex(stage);
    if (_lootManager) _lootManager->EnableDropObjectsByLocationIndex(stage);
    // The level-end pause is lifted only after the stage's enemies and drops have been enabled.
    if (_battleManager) _battleManager->SetPause(PauseType::LevelEndReached, false);
    // Clears the flag that OnInputReceived tests, otherwise the next closing would start the stage
    // again.
    if (_playerController) _playerController->PlayerOnLevelPoint(false);
}

void EquipmentHudMediator::ShowRunHud() {
    // Each closing opens one more, as the run HUD's own callers expect.
    if (_uiManager) _uiManager->ShowAdditional<RunHudMediator>(UiElementType::Hud);
}

void EquipmentHudMediator::HideRunHud() {
    if (_uiManager) _uiManager->HideAdditional<RunHudMediator>();
}

// --- the tutorial ---

eng::Transform* EquipmentHudMediator::ChestButtonTransform() const {
    eng::Button* button = OpenCloseButton();
    return button ? &button->transform() : nullptr;
}

eng::Transform* EquipmentHudMediator::CellTransform(int index) const {
    return View() ? View()->GetInventorySlotTransform(index) : nullptr;
}

eng::Transform* EquipmentHudMediator::LeftArmTransform() const { return View() ? View()->LeftArmTransform() : nullptr; }

eng::Transform* EquipmentHudMediator::DragWidgetTransform() const {
    return View() ? View()->DraggedSlotTransform() : nullptr;
}

TutorUi* EquipmentHudMediator::ShowTutor(int step) {
    return _uiManager ? _uiManager->ShowTutorUiObject(step) : nullptr;
}

void EquipmentHudMediator::PointTutorAtChestButton(TutorUi* tutor) const {
    eng::Transform* button = ChestButtonTransform();
    if (tutor && button) tutor->PointedHandCanvasObject(*button);
}

void EquipmentHudMediator::ShowTutorGesture(TutorUi* tutor, eng::Transform* from, eng::Transform* to) const {
    // The positions are read once, at this call, so the widgets should already be at rest.
    if (tutor && from && to) tutor->MovePointerBetween2Positions(from->position(), to->position(), TUTOR_GESTURE_SECONDS);
}

// Advances the tutorial by at most one step per press. The second branch moves to PlayStage, but
// the third also needs an open screen while the second needs a closed one, so they cannot both
// run.
void EquipmentHudMediator::OnTutorialChestButton(bool opened) {
    if (!_save) return;
    // Opened at step 1 the screen may have been shown before that step began: then there is no
    // overlay to close.
    if (opened && _save->TutorialStepIndex == TutorialStep::OpenInventory) {
        TutorialStep::Set(*_save, TutorialStep::EquipItem);
        if (_uiManager) _uiManager->CloseTutorUiObject();
    }
    if (_save->TutorialStepIndex == TutorialStep::CloseInventory && _model->IsClosed) {
        TutorialStep::Set(*_save, TutorialStep::PlayStage);
        if (_uiManager) _uiManager->CloseTutorUiObject();
        // Takes back the lift that OnPlayerEquipmentChangedHandler gave the chest button when this
        // step began.
        OverrideSortingUtilite::RemoveOverrideSorting(ChestButtonTransform());
        // The stage starts as the screen closes.
        if (_battleManager) _battleManager->SetPause(PauseType::Tutor, false);
    }
    if (_save->TutorialStepIndex == TutorialStep::PlayStage && !_model->IsClosed) {
        TutorialStep::Set(*_save, TutorialStep::MergeCells);
        if (_uiManager) _uiManager->CloseTutorUiObject();
        OverrideSortingUtilite::RemoveOverrideSorting(ChestButtonTransform());
    }
}

// Shows the gesture for a step that the chest button has just set. It waits for the opening
// animation because the gesture uses the widgets' positions at that moment.
void EquipmentHudMediator::OnOpenAnimationCompleteHandler() {
    if (!_save) return;
    if (_save->TutorialStepIndex == TutorialStep::EquipItem) {
        TutorUi* tutor = ShowTutor(TutorialStep::EquipItem);
        // The source, the destination and the drag widget all get their own sorting; the drag
        // widget has a separate order constant.
        OverrideSortingUtilite::AddOverrideSorting(CellTransform(0), TUTOR_LIFT_ORDER);
        OverrideSortingUtilite::AddOverrideSorting(LeftArmTransform(), TUTOR_LIFT_ORDER);
        OverrideSortingUtilite::AddOverrideSorting(DragWidgetTransform(), TUTOR_DRAG_LIFT_ORDER);
        ShowTutorGesture(tutor, CellTransform(0), LeftArmTransform());
    } else if (_save->TutorialStepIndex == TutorialStep::MergeCells) {
        TutorUi* tutor = ShowTutor(TutorialStep::MergeCells);
        // This gesture leads from the second cell to the first, and the next step then starts from
        // the first cell.
        ShowTutorGesture(tutor, CellTransform(1), CellTransform(0));
        OverrideSortingUtilite::AddOverrideSorting(DragWidgetTransform(), TUTOR_DRAG_LIFT_ORDER);
        OverrideSortingUtilite::AddOverrideSorting(CellTransform(0), TUTOR_LIFT_ORDER);
        OverrideSortingUtilite::AddOverrideSorting(CellTransform(1), TUTOR_LIFT_ORDER);
    }
}

// The closing press has already moved the step from CloseInventory to PlayStage, so closings at
// other steps leave the button as it is.
void EquipmentHudMediator::OnCloseAnimationCompleteHandler() {
    // Until the tutorial enemy's loot arrives the player plays the stage.
    if (_save && _save->TutorialStepIndex == TutorialStep::PlayStage)
        if (eng::Button* button = OpenCloseButton()) button->interactable = false;
}

// Called through OnMergeItems at the end of MergeEquipment. Any completed merge advances the step,
// whichever widget it landed on.
void EquipmentHudMediator::OnMergeItemsHandler(DraggableUiEquipmentBase* /*target*/) {
    if (!_save) return;
    if (_save->TutorialStepIndex == TutorialStep::MergeCells) {
        TutorialStep::Set(*_save, TutorialStep::MergeIntoArm);
        if (_uiManager) _uiManager->CloseTutorUiObject();
        ShowTutorGesture(ShowTutor(TutorialStep::MergeIntoArm), CellTransform(0), LeftArmTransform());
        // Only the arm is added: the drag widget and both cells are still lifted from the
        // MergeCells step.
        OverrideSortingUtilite::AddOverrideSorting(LeftArmTransform(), TUTOR_LIFT_ORDER);
    } else if (_save->TutorialStepIndex == TutorialStep::MergeIntoArm) {
        if (_uiManager) _uiManager->CloseTutorUiObject();
        // Removes the lifts of both merge steps together: the arm from the second, the drag widget
        // and the two cells from the first.
        OverrideSortingUtilite::RemoveOverrideSorting(LeftArmTransform());
        OverrideSortingUtilite::RemoveOverrideSorting(DragWidgetTransform());
        OverrideSortingUtilite::RemoveOverrideSorting(CellTransform(0));
        OverrideSortingUtilite::RemoveOverrideSorting(CellTransform(1));
        // The open screen still holds the battle until the player closes it.
        if (_battleManager) _battleManager->SetPause(PauseType::Tutor, false);
        TutorialStep::Set(*_save, TutorialStep::Off);
        // Saved after the step is set to Off, so the stored record holds the finished tutorial.
        if (_saveManager) _saveManager->SaveGameData(*_save);
    }
}

// --- drag and drop ---

bool EquipmentHudMediator::IsEquipmentSlot(DraggableUiEquipmentBase* widget, PlayerEquipmentSlotView*& slot) {
    // On a mismatch the output becomes null, so the caller is not left with an old pointer.
    slot = dynamic_cast<PlayerEquipmentSlotView*>(widget);
    return slot != nullptr;
}

bool EquipmentHudMediator::IsInventorySlot(DraggableUiEquipmentBase* widget, PlayerInventorySlotView*& slot) {
    // Null on a mismatch, as in IsEquipmentSlot.
    slot = dynamic_cast<PlayerInventorySlotView*>(widget);
    return slot != nullptr;
}

// Starts a drag: finds the pressed widget, notes the item and its origin in _drag, takes the item
// out of the hero's data, then lights the slots it fits. An empty widget starts nothing.
void EquipmentHudMediator::OnTouchStartHandler(glm::vec2 screenPosition) {
    // Closed earlier in this same raise: nobody would put the item back.
    if (!View()) return;
    // A press while an item is held (its release was lost): that item goes home first.
    if (_isDragging) CancelDrag();

    DraggableUiEquipmentBase* widget = nullptr;
    if (!_model || !_playerController || !_inputManager) return;
    if (!_inputManager->TryGetComponentOnUi(screenPosition, widget) || !widget || !widget->EquipmentData()) return;
    PlayerEquipmentSlotView* slot = nullptr;
    PlayerInventorySlotView* cell = nullptr;
    // Only a slot or a cell knows where its item lives in the hero's data.
    const bool fromSlot = IsEquipmentSlot(widget, slot);
    if (!fromSlot && !IsInventorySlot(widget, cell)) return;

    // A copy, not a reference: taking the item out below redraws the widgets, and this one may
    // then let go of it.
    const std::shared_ptr<EquipmentData> item = widget->EquipmentData();
    DragRecord record;
    record.item = item;
    if (fromSlot)
        record.equipmentSlot = slot->EquipmentSlot();
    else
        record.inventoryIndex = cell->SlotIndex();
    // The record is complete before the hero's data changes, because the change raises events
    // whose handlers redraw from the model.
    _drag = record;

    _isDragging = true;
    if (EquipmentHudView* view = View()) view->SetActiveDragSlot(true);
    _model->DraggedSlotEquipmentData = item;
    _model->DraggedSlotIndex = widget->SlotIndex();
    _model->BackLightSlots.clear();
    _draggedFromSlot.Reset(widget);

    // The item leaves the hero's data (and the record) for the length of the drag.
    if (fromSlot)
        _playerController->RemoveEquipment(record.equipmentSlot);
    else
        _playerController->SetInventoryEquipment(nullptr, record.inventoryIndex);
    // An item listing ArmR and ArmL lights both arms; without a list no slot is lit.
    if (const std::vector<EquipmentSlot>* fitting = item->EquipmentSlots())
        _model->BackLightSlots.assign(fitting->begin(), fitting->end());

    _model->PlayerStats = &_playerController->Stats();
    Notify();
    // Places the drag widget under the finger at once, instead of leaving it at its last position
    // until the first movement.
    OnSwipeHandler(screenPosition, glm::vec2(0.0f), glm::vec2(0.0f));
}

void EquipmentHudMediator::OnSwipeHandler(glm::vec2 position, glm::vec2 /*frameDelta*/, glm::vec2 /*totalDelta*/) {
    // Drags that did not begin on an item also arrive here and are ignored.
    if (!_isDragging) return;
    EquipmentHudView* view = View();
    eng::RectTransform* canvasRect = _canvasrectTransform.Get();
    // Without a view or a canvas there is nothing to move, but the drag itself stays active.
    if (!view || !canvasRect) return;
    glm::vec2 local(0.0f);
    if (eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, position, local))
        view->SetDragSlotPosition(glm::vec3(local, 0.0f));
}

void EquipmentHudMediator::OnSwipeEndHandler(glm::vec2 screenPosition, glm::vec2 /*frameDelta*/,
                                             glm::vec2 /*totalDelta*/) {
    if (!_isDragging || !_drag) return;
    // The drag widget hides before the query, so the item is never dropped onto itself.
    EndDragVisuals();
    // A copy keeps the item alive independently of _drag, which is reset at the end.
    const std::shared_ptr<EquipmentData> dragged = _drag->item;

    DraggableUiEquipmentBase* target = nullptr;
    SellEquipmentSlot* sellSlot = nullptr;
    // Item widgets are looked for first, and the sell slot only if none is under the finger.
    if (_inputManager && _inputManager->TryGetComponentOnUi(screenPosition, target) && target) {
        const std::shared_ptr<EquipmentData>& held = target->EquipmentData();
        // Two level 2 items of one row merge, while level 2 on level 3 swaps. A maximum of 0 marks
        // an item that cannot merge, so even equal ones swap.
        if (held && SameRow(*held, *dragged) && held->Level() == dragged->Level() && held->MaxMergeProgress() > 0)
            MergeEquipment(dragged, target);
        else if (held)
            SwapEquipment(*_drag, target);
        else
            DropOnEmptySlot(*_drag, target);
    } else if (_inputManager && _inputManager->TryGetComponentOnUi(screenPosition, sellSlot) && sellSlot) {
        SellEquipment(dragged, sellSlot);
    } else {
        ReturnDruggedBack();
    }
    // Cleared last, because the swap and drop calls hold references into the record and
    // ReturnDruggedBack reads it.
    _drag.reset();
    _draggedFromSlot.Reset();
}

// Merges the dragged item into the one on the target. Below the maximum the held item gains
// progress; at the maximum it is replaced by an item one level higher. Any refusal sends the
// dragged item back and raises no merge event.
void EquipmentHudMediator::MergeEquipment(const std::shared_ptr<EquipmentData>& dragged,
                                          DraggableUiEquipmentBase* target) {
    const std::shared_ptr<EquipmentData> held = target->EquipmentData();
    PlayerEquipmentSlotView* slot = nullptr;
    PlayerInventorySlotView* cell = nullptr;
    const bool onSlot = IsEquipmentSlot(target, slot);
    if (!onSlot && !IsInventorySlot(target, cell)) {
        ReturnDruggedBack();
        return;
    }

    const int current = held->CurrentMergeProgress();
    const int other = dragged->CurrentMergeProgress();
    // One is added when either item has no progress yet: 0 and 0 give 1, 0 and 2 give 3, but 1 and
    // 2 also give 3.
    const int sum = current + other + ((current == 0 || other == 0) ? 1 : 0);
    // With a maximum of 3, 1 and 1 stay at 2, while 1 and 2 level up.
    const bool levelUp = sum >= held->MaxMergeProgress();

    if (!levelUp) {
        // The held item is changed in place and no setter of the controller runs, so the saved
        // record is updated here by hand.
        held->SetMergeProgress(sum);
        if (_save) {
            if (onSlot)
                _save->PlayerEquipments.Set(slot->EquipmentSlot(),
                                            EquipmentSaveData(held->Id(), held->CurrentMergeProgress()));
            else if (cell->SlotIndex() >= 0 && cell->SlotIndex() < SaveGameModel::InventoryCapacity)
                _save->InventoryEquipments[cell->SlotIndex()].emplace(held->Id(), held->CurrentMergeProgress());
        }
    } else {
        // Checked before anything is consumed: a missing row or a result the slot cannot take
        // leaves both items as they were.
        const std::string nextId = MakeEquipmentId(dragged->EquipmentType(), dragged->Level() + 1);
        // The next level must have its own row in the config: merging two level 2 items looks up
        // the id for level 3.
        if (!_config || _config->EquipmentData().find(nextId) == _config->EquipmentData().end()) {
            eng::LogError("No equipment {0} to merge {1} into", nextId, dragged->Id());
            ReturnDruggedBack();
            return;
        }
        // The new item starts at progress 0; a sum above the maximum is not carried over.
        auto merged = std::make_shared<EquipmentData>(dragged->EquipmentType(), dragged->Level() + 1, 0);
        // The higher level has its own slot list to pass, even though the held item was already in
        // this slot.
        if (onSlot && !Fits(*merged, slot->EquipmentSlot())) {
            eng::LogError("Equipment {0} does not fit in slot {1}", merged->Id(), ToString(slot->EquipmentSlot()));
            ReturnDruggedBack();
            return;
        }
        if (onSlot)
            _playerController->SetEquipment(std::move(merged), slot->EquipmentSlot());
        else
            _playerController->SetInventoryEquipment(std::move(merged), cell->SlotIndex());
    }
    // The dragged item is consumed: it left the hero's data at the press.

    eng::Ref<DraggableUiEquipmentBase> targetRef(target);
    // The effect may finish after the widget is gone, hence the reference instead of a raw
    // pointer. After a level-up the item itself was replaced, so there is no progress to refresh.
    target->PlayMergeEffect([targetRef, levelUp] {
        if (DraggableUiEquipmentBase* widget = targetRef.Get(); widget && !levelUp) widget->UpdateProgress();
    });
    Notify();
    // Raised after the view has been notified; the tutorial listens to it.
    OnMergeItems.Raise(target);
}

// Exchanges the dragged item with the one on the target. An item from an equipment slot can only
// trade with a cell; an item from a cell can trade with a slot or another cell. Everything else
// returns it.
void EquipmentHudMediator::SwapEquipment(const DragRecord& dragged, DraggableUiEquipmentBase* dropOnSlot) {
    // Held by copy, because the setters below replace what the widget shows while this item still
    // has to be placed.
    const std::shared_ptr<EquipmentData> held = dropOnSlot->EquipmentData();
    PlayerEquipmentSlotView* slot = nullptr;
    PlayerInventorySlotView* cell = nullptr;
    const bool onSlot = IsEquipmentSlot(dropOnSlot, slot);
    const bool onCell = !onSlot && IsInventorySlot(dropOnSlot, cell);

    if (onCell && dragged.FromEquipmentSlot()) {
        // The cell's item would move into the equipment slot, so it is the one that must fit
        // there.
        if (!Fits(*held, dragged.equipmentSlot)) {
            ReturnDruggedBack();
            return;
        }
        // The origin slot has been empty since the press, so nothing is overwritten here.
        _playerController->SetEquipment(held, dragged.equipmentSlot);
        _playerController->SetInventoryEquipment(dragged.item, cell->SlotIndex());
        return;
    }
    // One arm onto the other never swaps; nor does an item dropped onto its own cell that an
    // arrival has filled meanwhile.
    const bool intoOtherCell = onCell && cell->SlotIndex() != dragged.inventoryIndex;
    if ((!onSlot && !intoOtherCell) || dragged.FromEquipmentSlot() ||
        (onSlot && !Fits(*dragged.item, slot->EquipmentSlot()))) {
        ReturnDruggedBack();
        return;
    }
    // Found before anything is written, so a full inventory leaves the target as it was.
    const int home = FreeCellForOrigin();
    if (home < 0) {
        ReturnDruggedBack();
        return;
    }
    // The held item moves first, then its place is overwritten. Dragging from cell 2 onto cell 5
    // puts the held item in 2 and the dragged one in 5; if cell 2 was filled meanwhile, the held
    // item takes the first empty cell.
    _playerController->SetInventoryEquipment(held, home);
    if (onSlot)
        _playerController->SetEquipment(dragged.item, slot->EquipmentSlot());
    else
        _playerController->SetInventoryEquipment(dragged.item, cell->SlotIndex());
}

// Puts the item on a target that holds nothing. A cell takes any item, also when it is the cell
// the item came from; an equipment slot takes only one that lists it.
void EquipmentHudMediator::DropOnEmptySlot(const DragRecord& dragged, DraggableUiEquipmentBase* target) {
    PlayerEquipmentSlotView* slot = nullptr;
    PlayerInventorySlotView* cell = nullptr;
    if (IsEquipmentSlot(target, slot)) {
        if (Fits(*dragged.item, slot->EquipmentSlot()))
            _playerController->SetEquipment(dragged.item, slot->EquipmentSlot());
        else
            ReturnDruggedBack();
    } else if (IsInventorySlot(target, cell)) {
        _playerController->SetInventoryEquipment(dragged.item, cell->SlotIndex());
    } else {
        // A widget that is neither a slot nor a cell has no place in the hero's data.
        ReturnDruggedBack();
    }
}

// Nothing is removed here: the item left the hero's data at the press, and a sale simply does not
// put it back.
void EquipmentHudMediator::SellEquipment(const std::shared_ptr<EquipmentData>& dragged, SellEquipmentSlot* sellSlot) {
    const int price = dragged->PowerScore() * SELL_PRICE_FACTOR;
    sellSlot->Baunce();
    FlyCoins(price, sellSlot);
    Notify();
}

// Launches several coin icons for one sale but books the amount once, when the first of them lands
// or is stopped.
void EquipmentHudMediator::FlyCoins(int amount, SellEquipmentSlot* sellSlot) {
    // The callback holds the record itself: coins may land after the screen was hidden.
    SaveGameModel* save = _save;
    // Shared, because each flight keeps its own copy of the callback. With a plain bool in the
    // capture every icon would book the full amount.
    auto collected = std::make_shared<bool>(false);
    auto onArrival = [save, amount, collected] {
        if (*collected || !save) return;
        *collected = true;
        // The balance is read on landing, so changes made during the flight are kept: 100 at the
        // sale, 120 by landing and a price of 30 give 150.
        save->Coins(save->Coins() + amount);
    };
    if (!_uiManager || !_uiManager->IsOpened<MainHudMediator>()) {
        if (_uiManager) eng::LogError("No main HUD to fly coins to; the coins are booked at once");
        onArrival();
        return;
    }
    // A coin stopped on its way (the end of a run) books the sale too.
    for (int i = 0; i < SELL_COIN_ICONS; ++i)
        _uiManager->StartFlyCoinIconFromCanvasPosition(amount, sellSlot->transform().position(), onArrival)
            .OnKill(onArrival);
}

// Prefers the cell the item came from and falls back to the first empty one. The callers treat a
// negative result as no room.
int EquipmentHudMediator::FreeCellForOrigin() const {
    if (!_drag || !_playerController) return -1;
    const auto& cells = _playerController->InventoryEquipments();
    const int index = _drag->inventoryIndex;
    // An index outside the cells, or a cell filled meanwhile, goes on to the search below.
    if (index >= 0 && index < static_cast<int>(cells.size()) && !cells[index]) return index;
    // Something arrived in the item's cell while it was held.
    return _playerController->GetFirstEmptyInventoryIndex();
}

// Puts the held item back into its equipment slot if that is still empty, otherwise into the
// inventory. It leaves _drag in place, so the caller has to reset it afterwards.
void EquipmentHudMediator::ReturnDruggedBack() {
    if (!_drag || !_drag->item || !_playerController) return;
    const std::shared_ptr<EquipmentData>& item = _drag->item;
    // The slot may have been filled during the drag, and setting it again would replace that item.
    if (_drag->FromEquipmentSlot() && !_playerController->PlayerEquipments().Contains(_drag->equipmentSlot)) {
        _playerController->SetEquipment(item, _drag->equipmentSlot);
        return;
    }
    const int home = FreeCellForOrigin();
    if (home < 0) {
        eng::LogError("No place to put {0} back: its place is taken and the inventory is full", item->Id());
        return;
    }
    _playerController->SetInventoryEquipment(item, home);
}

// Ends a drag without a drop; used when hiding, on a new press and when the application is being
// left. Does nothing if no item is held.
void EquipmentHudMediator::CancelDrag() {
    if (!_isDragging && !_drag) return;
    EndDragVisuals();
    // Must come before the reset, since the item and its origin are read from _drag.
    ReturnDruggedBack();
    _drag.reset();
    _draggedFromSlot.Reset();
    Notify();
}

// Leaves _drag alone because both callers still need the item. The emptied light list reaches the
// view with the next notification.
void EquipmentHudMediator::EndDragVisuals() {
    _isDragging = false;
    if (EquipmentHudView* view = View()) view->SetActiveDragSlot(false);
    if (_model) _model->BackLightSlots.clear();
}

void EquipmentHudMediator::OnApplicationLeavingHandler() {
    if (!_isDragging) return;
    // Puts the item back first, so that the save below contains it.
    CancelDrag();
    // The boot object may already have written the record in this same callback, without the item.
    if (_saveManager && _save) _saveManager->SaveGameData(*_save);
}

// --- the hero's items ---

void EquipmentHudMediator::OnPlayerEquipmentChangedHandler(std::shared_ptr<EquipmentData> /*equipmentData*/,
                                                           EquipmentSlot /*slot*/) {
    if (!_model || !_playerController) return;
    // The pointers are taken again on every change, so the model does not depend on the controller
    // keeping the same objects.
    _model->PlayerEquipments = &_playerController->PlayerEquipments();
    _model->PlayerStats = &_playerController->Stats();
    // Equipment can change the maximum health, so the converted numbers are refreshed before the
    // view is told.
    RefreshHeroState();
    Notify();
    // Any change counts, the removal at a drag's start from a slot included.
    if (!_save || _save->TutorialStepIndex != TutorialStep::EquipItem) return;
    // Once this is set, further equipment changes no longer pass the test above, so the tutorial
    // moves on only once.
    TutorialStep::Set(*_save, TutorialStep::CloseInventory);
    if (_uiManager) _uiManager->CloseTutorUiObject();
    OverrideSortingUtilite::RemoveOverrideSorting(CellTransform(0));
    OverrideSortingUtilite::RemoveOverrideSorting(LeftArmTransform());
    OverrideSortingUtilite::RemoveOverrideSorting(DragWidgetTransform());
    PointTutorAtChestButton(ShowTutor(TutorialStep::CloseInventory));
    // The lift stays until OnTutorialChestButton removes it when the screen closes.
    OverrideSortingUtilite::AddOverrideSorting(ChestButtonTransform(), TUTOR_LIFT_ORDER);
}

// Updates the model after a cell has changed. While the screen is closed it also punches the chest
// icon and remembers the cell, so that the view can learn what arrived.
void EquipmentHudMediator::OnPlayerInventoryChanged(int index) {
    if (!_model || !_playerController) return;
    _model->InventoryEquipments = &_playerController->InventoryEquipments();
    _model->PlayerStats = &_playerController->Stats();
    _model->IsInventoryFull = _playerController->IsInventoryFull();
    if (_model->IsClosed) {
        if (EquipmentHudView* view = View()) view->PunchChestIcon();
        // Only a cell that is filled now is remembered: an item arriving in cell 4 adds 4, while
        // emptying the cell adds nothing.
        if (index >= 0 && index < SaveGameModel::InventoryCapacity && _playerController->InventoryEquipments()[index])
            _model->InventoryIndexChanged.push_back(index);
    }
    Notify();
}

// The stat rows read the bought bonuses from the hero themselves.
void EquipmentHudMediator::OnPlayerBaseStatsChanged() { Notify(); }

// Copies health and the full-inventory flag into the model without notifying; the caller has to do
// that or hand the model over afterwards.
void EquipmentHudMediator::RefreshHeroState() {
    if (!_model || !_playerController) return;
    _model->CurrentPlayerHealth = EquipmentHudModel::ToDisplayHealth(_playerController->CurrentHealth());
    _model->MaxPlayerHealth = EquipmentHudModel::ToDisplayHealth(_playerController->MaxHealth());
    _model->IsInventoryFull = _playerController->IsInventoryFull();
}

void EquipmentHudMediator::Notify() {
    // Before the first Show there is no model, and the call does nothing.
    if (_model) _model->SetChanged();
}
