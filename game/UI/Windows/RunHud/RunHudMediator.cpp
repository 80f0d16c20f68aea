#include "UI/Windows/RunHud/RunHudMediator.h"

#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "System/Timer.h"
#include "UI/MVP/UiManager.h"
#include "engine/di/DiContainer.h"

#include <cmath>

namespace {

// Nearest whole point, halves to the even neighbour, within the shown range. A value that is
// not a number shows the lowest.
int ShownHealth(float health) {
    const double rounded = std::nearbyint(static_cast<double>(health));
    if (!(rounded >= RunHudMediator::MIN_HEALTH)) return RunHudMediator::MIN_HEALTH;
    if (rounded > RunHudMediator::MAX_HEALTH) return RunHudMediator::MAX_HEALTH;
    return static_cast<int>(rounded);
}

}  // namespace

void RunHudMediator::Inject(eng::DiContainer& container) {
    _uiManager = container.Resolve<UiManager>();
    _playerController = container.Resolve<PlayerController>();
    _timer = container.Resolve<Timer>();
    _config = container.Resolve<Config>();
}

void RunHudMediator::Show() {
    _model = std::make_shared<RunHudModel>();
    FillModel();
    if (RunHudView* view = View()) view->Model(_model);
    if (_playerController) _playerController->OnHealthChanged.Add(this, &RunHudMediator::OnHealthChangedHandler);
}

void RunHudMediator::Hide() {
    if (_playerController) _playerController->OnHealthChanged.Remove(this, &RunHudMediator::OnHealthChangedHandler);
}

void RunHudMediator::OnHealthChangedHandler() {
    FillModel();
    _model->SetChanged();
}

void RunHudMediator::OnInputReceivedHandler(RunHudInputEnum, std::any) {}

void RunHudMediator::FillModel() {
    if (!_playerController) return;
    _model->MaxHealth = ShownHealth(_playerController->MaxHealth());
    _model->CurrentHealth = ShownHealth(_playerController->CurrentHealth());
}
