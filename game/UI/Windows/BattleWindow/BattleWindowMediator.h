#pragma once

#include "UI/MVP/Mediator.h"
#include "UI/Windows/BattleWindow/BattleWindowInputEnum.h"
#include "UI/Windows/BattleWindow/BattleWindowModel.h"
#include "UI/Windows/BattleWindow/BattleWindowView.h"

#include <any>
#include <memory>

class Config;
class PlayerController;
class Timer;
class UiManager;

// The battle window's presenter: runs a half-second cooldown per attack hand and the dodge
// cooldown, and turns the view's presses and dodge requests into the hero's attacks and dodges.
// Opened on the Window layer while the hero is in melee; every opening starts with all cooldowns
// run out.
class BattleWindowMediator : public Mediator<BattleWindowView> {
public:
    void Inject(eng::DiContainer& container) override;

    // Timer::OnTick while open: cooldowns run down by the frame time, availability follows the
    // hero, then the view re-renders.
    void Update();
    // A press restarts its hand's cooldown whenever the cooldown has run out, also when the hero
    // then refuses the attack.
    void OnInputReceivedHandler(BattleWindowInputEnum input, std::any arg);
    // Tests no cooldown: the slider is only usable when the dodge is, and the keys are always on.
    void OnDodgeHandler(bool isLeft);

    // None before the first Show.
    const BattleWindowModel* Model() const { return _model.get(); }

protected:
    void Show() override;
    void Hide() override;

private:
    std::shared_ptr<BattleWindowModel> _model;
    // Injected; the scene and project scopes outlive every opening.
    UiManager* _uiManager = nullptr;
    PlayerController* _playerController = nullptr;
    Timer* _timer = nullptr;
    Config* _config = nullptr;
};
