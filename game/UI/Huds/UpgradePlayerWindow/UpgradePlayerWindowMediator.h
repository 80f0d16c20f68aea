#pragma once

#include "UI/Huds/UpgradePlayerWindow/UpgradePlayerWindowInputEnum.h"
#include "UI/Huds/UpgradePlayerWindow/UpgradePlayerWindowModel.h"
#include "UI/Huds/UpgradePlayerWindow/UpgradePlayerWindowView.h"
#include "UI/MVP/Mediator.h"

#include <any>
#include <memory>

class BattleManager;
class CameraManager;
class LootManager;
class PlayerController;
class SaveGameModel;
class UiManager;

// The upgrade window's presenter: sells one point of bonus health or melee damage at a time for
// coins, at a price that grows with the points bought, and starts the stage from its play button.
// Every purchase writes the save record at once. While it is open the camera shows the offset view.
class UpgradePlayerWindowMediator : public Mediator<UpgradePlayerWindowView> {
public:
    static constexpr const char* PLAY_BUTTON_FORMAT = "LVL {0} STAGE {1}";

    // Coins for the next point at upgrade level `level`: 10 at level 1, else level^1.5 (single
    // precision) to the nearest whole number (halves to even) times 10. A level below 1 is priced
    // as level 1; a price beyond the int range is the largest int.
    static int GetUpgradeCost(int level);

    void Inject(eng::DiContainer& container) override;

    // Fills the model from the record and notifies the view; also SaveGameModel::OnCoinsAmountChanged
    // while open.
    void UpdateModel();
    // A purchase when the coins pay for it (at least the price); the play button closes the window
    // and, when the hero stands at a stage point, starts the saved stage.
    void OnInputReceived(UpgradePlayerWindowInputEnum input, std::any argument);

    // None before the first Show.
    const UpgradePlayerWindowModel* Model() const { return _model.get(); }

protected:
    void Show() override;
    void Hide() override;

private:
    void BuyHealth();
    void BuyDamage();
    // Takes the cost from the coins when they pay for it (at least the cost).
    bool TryPay(int cost);
    void Play();

    std::shared_ptr<UpgradePlayerWindowModel> _model;
    // Injected; the scene and project scopes outlive every opening.
    UiManager* _uiManager = nullptr;
    SaveGameModel* _save = nullptr;
    BattleManager* _battleManager = nullptr;
    PlayerController* _playerController = nullptr;
    CameraManager* _cameraManager = nullptr;
    LootManager* _lootManager = nullptr;
};
