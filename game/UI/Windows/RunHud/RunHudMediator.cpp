/*
 * Copies the player controller's health into a model for the view to draw. Show makes and fills a
 * new model, hands it over and starts listening; each health change refills that same model and
 * signals it; Hide stops the listening.
 */
#include "UI/Windows/RunHud/RunHudMediator.h"

#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "System/Timer.h"
#include "UI/DisplayHealth.h"
#include "UI/MVP/UiManager.h"
#include "engine/di/DiContainer.h"

void RunHudMediator::Inject(eng::DiContainer& container) {
    _uiManager = container.Resolve<UiManager>();
    _playerController = container.Resolve<PlayerController>();
    _timer = container.Resolve<Timer>();
    _config = container.Resolve<Config>();
}

void RunHudMediator::Show() {
    _model = std::make_shared<RunHudModel>();
    // Filled before the handover, so that with a controller the view starts on real values.
    FillModel();
    if (RunHudView* view = View()) view->Model(_model);
    if (_playerController) _playerController->OnHealthChanged.Add(this, &RunHudMediator::OnHealthChangedHandler);
}

void RunHudMediator::Hide() {
    if (_playerController) _playerController->OnHealthChanged.Remove(this, &RunHudMediator::OnHealthChangedHandler);
}

void RunHudMediator::OnHealthChangedHandler() {
    FillModel();
    // Signalled after both fields are written, so an observer never pairs a new maximum with an
    // old current value.
    _model->SetChanged();
}

void RunHudMediator::OnInputReceivedHandler(RunHudInputEnum, std::any) {}

void RunHudMediator::FillModel() {
    if (!_playerController) return;
    // Both at 1 or more, so the view's division is safe.
    _model->MaxHealth = ToDisplayHealth(_playerController->MaxHealth());
    _model->CurrentHealth = ToDisplayHealth(_playerController->CurrentHealth());
}
