#pragma once

#include "UI/MVP/Mediator.h"
#include "UI/Windows/RunHud/RunHudInputEnum.h"
#include "UI/Windows/RunHud/RunHudModel.h"
#include "UI/Windows/RunHud/RunHudView.h"

#include <any>
#include <memory>

class Config;
class PlayerController;
class Timer;
class UiManager;

// The run HUD's presenter: follows the hero's health while a stage plays. The inventory screen
// opens one at each of its closings, with no test whether one is open, and its opening from code
// closes them all; every open one follows the health, and the view shows the newest one's model.
class RunHudMediator : public Mediator<RunHudView> {
public:
    void Inject(eng::DiContainer& container) override;

    // PlayerController::OnHealthChanged while open: refills the model and notifies the view.
    void OnHealthChangedHandler();
    // Nothing attaches it: the view has no buttons.
    void OnInputReceivedHandler(RunHudInputEnum input, std::any arg);

    // None before the first Show.
    const RunHudModel* Model() const { return _model.get(); }

protected:
    void Show() override;
    void Hide() override;

private:
    void FillModel();

    std::shared_ptr<RunHudModel> _model;
    // Injected; the scene and project scopes outlive every opening.
    UiManager* _uiManager = nullptr;
    PlayerController* _playerController = nullptr;
    Timer* _timer = nullptr;
    Config* _config = nullptr;
};
