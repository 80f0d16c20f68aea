/*
 * Keeps the main HUD current from the save record, the battle and the scene. Show builds a fresh
 * model, fills it, hands it to the view and subscribes to input, coin changes, hits and the
 * timer's tick; Hide removes the same four subscriptions. Ticks and coin changes both end in
 * UpdateModel, which copies the values and notifies through SetChanged, while a hit goes straight
 * to the view without touching the model. Inject has to run before Show, because a dependency
 * still null there is skipped and gets no subscription.
 */
#include "UI/Huds/MainHud/MainHudMediator.h"

#include "GameCore/Player/PlayerController.h"
#include "Managers/BattleManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/SceneObjectsHolder.h"
#include "System/Timer.h"
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/MVP/UiManager.h"
#include "engine/di/DiContainer.h"

#include <algorithm>

void MainHudMediator::Inject(eng::DiContainer& container) {
    _uiManager = container.TryResolve<UiManager>();
    _save = container.TryResolve<SaveGameModel>();
    _battleManager = container.TryResolve<BattleManager>();
    _timer = container.TryResolve<Timer>();
    _sceneObjectsHolder = container.TryResolve<SceneObjectsHolder>();
    _playerController = container.TryResolve<PlayerController>();
}

eng::Transform* MainHudMediator::CoinsIconTransform() const {
    return View() ? View()->CoinsIconTransform() : nullptr;
}

void MainHudMediator::Show() {
    _model = std::make_shared<MainHudModel>();
    // Filled before the view receives it, so the view never starts from the model's zeros when a
    // save is present.
    UpdateModel();
    MainHudView* view = View();
    if (view) {
        view->Model(_model);
        view->OnInputReceived.Add(this, &MainHudMediator::OnInputReceived);
    }
    if (_save) _save->OnCoinsAmountChanged.Add(this, &MainHudMediator::UpdateModel);
    if (_playerController) _playerController->OnDamageTaken.Add(this, &MainHudMediator::OnPlayerDamageTaken);
    if (_timer) _timer->OnTick.Add(this, &MainHudMediator::Update);
}

// The model is kept, so Model() still returns the last values after closing; the next Show
// replaces it.
void MainHudMediator::Hide() {
    if (MainHudView* view = View()) view->OnInputReceived.Remove(this, &MainHudMediator::OnInputReceived);
    if (_save) _save->OnCoinsAmountChanged.Remove(this, &MainHudMediator::UpdateModel);
    if (_playerController) _playerController->OnDamageTaken.Remove(this, &MainHudMediator::OnPlayerDamageTaken);
    if (_timer) _timer->OnTick.Remove(this, &MainHudMediator::Update);
}

void MainHudMediator::Update() { UpdateModel(); }

void MainHudMediator::UpdateModel() {
    if (!_model) return;
    if (_save) {
        _model->Coins = _save->Coins();
        _model->LocationIndex = _save->LocationIndex;
        _model->Stage = _save->StageIndex;
    }
    _model->LocationProgress = _battleManager ? _battleManager->GetLocationProgress() : 0.0f;
    // The size becomes a signed int before 1 is taken off, so an empty list gives -1, which is
    // clamped to 0, instead of wrapping round. Six views give 5 stages.
    const int views = _sceneObjectsHolder ? static_cast<int>(_sceneObjectsHolder->LocationLevelViews().size()) : 0;
    // Entry 0 of the stage views is never played.
    _model->TotalStage = std::max(views - 1, 0);
    _model->SetChanged();
}

void MainHudMediator::OnPlayerDamageTaken(float /*damage*/, bool /*isMelee*/) {
    if (MainHudView* view = View()) view->ShowDamage();
}

void MainHudMediator::OnInputReceived(MainHudInputEnum input, std::any /*argument*/) {
    if (input == MainHudInputEnum::EquipmentButton && _uiManager)
        _uiManager->ShowAdditional<EquipmentHudMediator>(UiElementType::Hud);
}
