/*
 * Runs the upgrade window: it turns the save's bonuses, levels and stage into a model, sells
 * health and damage points, and starts the stage on play. A button press arrives through
 * OnInputReceived; a purchase takes the coins, raises the bonus and its level in the save, then
 * refreshes the model. Since Show also subscribes UpdateModel to coin changes, a purchase
 * refreshes the window twice, and only the second pass carries the new bonus and price.
 */
#include "UI/Huds/UpgradePlayerWindow/UpgradePlayerWindowMediator.h"

#include "BattleField/PauseType.h"
#include "GameCore/Player/PlayerController.h"
#include "Managers/BattleManager.h"
#include "Managers/CameraManager.h"
#include "Managers/LootManager.h"
#include "SaveModels/SaveGameModel.h"
#include "UI/MVP/UiManager.h"
#include "engine/di/DiContainer.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace {

// A level bought once more; the last int level stays where it is.
int NextLevel(int level) { return level < std::numeric_limits<int>::max() ? level + 1 : level; }

}  // namespace

int UpgradePlayerWindowMediator::GetUpgradeCost(int level) {
    // Level 0 would otherwise cost nothing, and a negative level has no real power of 1.5.
    if (level <= 1) return 10;
    // Level 2 gives 2.83, rounded to 3, so 30 coins; level 3 gives 5.20, so 50; level 4 gives
    // exactly 8, so 80.
    const float power = std::pow(static_cast<float>(level), 1.5f);
    const double cost = std::nearbyint(static_cast<double>(power)) * 10.0;
    // Tested while still a double, because casting a value outside the int range is undefined.
    if (cost >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(cost);
}

void UpgradePlayerWindowMediator::Inject(eng::DiContainer& container) {
    _uiManager = container.Resolve<UiManager>();
    _save = container.Resolve<SaveGameModel>();
    _battleManager = container.Resolve<BattleManager>();
    _playerController = container.Resolve<PlayerController>();
    _cameraManager = container.Resolve<CameraManager>();
    _lootManager = container.TryResolve<LootManager>();
}

void UpgradePlayerWindowMediator::Show() {
    _model = std::make_shared<UpgradePlayerWindowModel>();
    UpdateModel();
    UpgradePlayerWindowView* view = View();
    if (view) view->Model(_model);
    if (_cameraManager) _cameraManager->SetOffsetCamera(true);
    if (view) view->OnInputReceived.Add(this, &UpgradePlayerWindowMediator::OnInputReceived);
    if (_save) _save->OnCoinsAmountChanged.Add(this, &UpgradePlayerWindowMediator::UpdateModel);
}

void UpgradePlayerWindowMediator::Hide() {
    if (_cameraManager) _cameraManager->SetOffsetCamera(false);
    if (UpgradePlayerWindowView* view = View())
        view->OnInputReceived.Remove(this, &UpgradePlayerWindowMediator::OnInputReceived);
    if (_save) _save->OnCoinsAmountChanged.Remove(this, &UpgradePlayerWindowMediator::UpdateModel);
}

void UpgradePlayerWindowMediator::UpdateModel() {
    if (!_model) return;
    if (_save) {
        _model->Health = _save->PlayerHealth();
        _model->Damage = _save->PlayerDamage();
        _model->PlayButtonText = fmt::format(PLAY_BUTTON_FORMAT, _save->LocationIndex, _save->StageIndex);
        _model->DamageCost = GetUpgradeCost(_save->DamageUpgradeLevel);
        _model->HealthCost = GetUpgradeCost(_save->HealthUpgradeLevel);
    }
    _model->SetChanged();
}

void UpgradePlayerWindowMediator::OnInputReceived(UpgradePlayerWindowInputEnum input, std::any) {
    switch (input) {
        case UpgradePlayerWindowInputEnum::HealthButton: BuyHealth(); return;
        case UpgradePlayerWindowInputEnum::DamageButton: BuyDamage(); return;
        case UpgradePlayerWindowInputEnum::PlayButton: Play(); return;
    }
}

void UpgradePlayerWindowMediator::BuyHealth() {
    // The price comes from the model, so Show must have run. A successful payment also proves that
    // the save exists, which is why the lines below use it unchecked.
    if (!TryPay(_model->HealthCost)) return;
    _save->PlayerHealth(_save->PlayerHealth() + 1.0f);
    _save->HealthUpgradeLevel = NextLevel(_save->HealthUpgradeLevel);
    // Shows the new bonus and the next price. With 50 coins at level 2, the payment first renders
    // 20 coins against the old price of 30; this pass then shows the level 3 price of 50.
    UpdateModel();
}

void UpgradePlayerWindowMediator::BuyDamage() {
    if (!TryPay(_model->DamageCost)) return;
    _save->PlayerDamage(_save->PlayerDamage() + 1.0f);
    _save->DamageUpgradeLevel = NextLevel(_save->DamageUpgradeLevel);
    UpdateModel();
}

bool UpgradePlayerWindowMediator::TryPay(int cost) {
    // A balance equal to the cost is enough and leaves 0 coins.
    if (!_save || _save->Coins() < cost) return false;
    // The setter notifies at once: the window re-renders with the old prices.
    _save->Coins(_save->Coins() - cost);
    return true;
}

void UpgradePlayerWindowMediator::Play() {
    // Hiding comes first, so the window closes on the early return below as well.
    if (_uiManager) _uiManager->HideAdditional<UpgradePlayerWindowMediator>();
    // Away from a stage point the stage is already under way: the window only closes.
    if (!_playerController || !_playerController->PlayerOnLevelPoint()) return;
    const int stage = _save ? _save->StageIndex : 1;
    if (_battleManager) _battleManager->EnableEnemyByLocationIndex(stage);
    if (_lootManager) _lootManager->EnableDropObjectsByLocationIndex(stage);
    // The pause is lifted only after the stage's enemies and drops have been enabled.
    if (_battleManager) _battleManager->SetPause(PauseType::LevelEndReached, false);
    // With the flag cleared, another press of play only closes the window until the hero is at a
    // stage point again.
    _playerController->PlayerOnLevelPoint(false);
}
