/*
 * Drives the battle window between Show and Hide: each timer tick runs the cooldowns down and
 * publishes the model, and the view's events come back as attacks and dodges. Ticks and input
 * handlers share one model, which Show creates before it subscribes anything, because the handlers
 * use it without a null check.
 */
#include "UI/Windows/BattleWindow/BattleWindowMediator.h"

#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "System/Timer.h"
#include "UI/MVP/UiManager.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"

void BattleWindowMediator::Inject(eng::DiContainer& container) {
    _uiManager = container.Resolve<UiManager>();
    _playerController = container.Resolve<PlayerController>();
    _timer = container.Resolve<Timer>();
    _config = container.Resolve<Config>();
}

void BattleWindowMediator::Show() {
    _model = std::make_shared<BattleWindowModel>();
    // The field defaults to false, so without this a render ahead of the first tick would show
    // every control locked.
    _model->IsActionAvailable = true;
    BattleWindowView* view = View();
    if (view) {
        view->Model(_model);
        view->OnInputReceived.Add(this, &BattleWindowMediator::OnInputReceivedHandler);
        view->OnDodge.Add(this, &BattleWindowMediator::OnDodgeHandler);
    }
    if (_timer) _timer->OnTick.Add(this, &BattleWindowMediator::Update);
}

// The model is kept, so Model() still gives the last values until the next Show replaces it.
void BattleWindowMediator::Hide() {
    // None when the view's object was destroyed while the window was open.
    if (BattleWindowView* view = View()) {
        view->OnInputReceived.Remove(this, &BattleWindowMediator::OnInputReceivedHandler);
        view->OnDodge.Remove(this, &BattleWindowMediator::OnDodgeHandler);
    }
    if (_timer) _timer->OnTick.Remove(this, &BattleWindowMediator::Update);
}

void BattleWindowMediator::Update() {
    const float deltaTime = eng::GameTime().deltaTime;
    _model->LeftHandAttackCooldown -= deltaTime;
    _model->RightHandAttackCooldown -= deltaTime;
    _model->DodgeCoolDown -= deltaTime;
    // With no player controller the hero counts as free.
    _model->IsActionAvailable = !(_playerController && _playerController->IsInAction());
    // Comes last so that the view renders this tick's cooldowns and availability together.
    _model->SetChanged();
}

void BattleWindowMediator::OnInputReceivedHandler(BattleWindowInputEnum input, std::any) {
    if (!_playerController) return;
    switch (input) {
        case BattleWindowInputEnum::LeftHandAttack:
            // Exactly zero lets the press through, matching the view's test for an enabled button.
            // Each hand checks only its own cooldown, so a left attack does not delay a right one
            // here.
            if (_model->LeftHandAttackCooldown > 0.0f) return;
            _model->LeftHandAttackCooldown = _playerController->AttackCooldown();
            _playerController->StartAttackAnimation(true);
            return;
        case BattleWindowInputEnum::RightHandAttack:
            if (_model->RightHandAttackCooldown > 0.0f) return;
            _model->RightHandAttackCooldown = _playerController->AttackCooldown();
            _playerController->StartAttackAnimation(false);
            return;
    }
}

void BattleWindowMediator::OnDodgeHandler(bool isLeft) {
    // The next tick re-renders; until then the view still shows the slider as usable.
    _model->IsActionAvailable = false;
    // Without a config the cooldown is zero, so the next tick frees the slider unless the hero is
    // in action.
    _model->DodgeCoolDown = _config ? _config->PlayerDodgeCoolDown() : 0.0f;
    if (_playerController) _playerController->StartDodgeAnimation(isLeft);
}
