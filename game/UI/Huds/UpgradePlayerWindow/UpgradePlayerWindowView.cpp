/*
 * Shows the upgrade window's amounts, prices and stage text, and reports its three buttons as
 * input values while enabled. Each model change compares the live coin balance from the save with
 * both prices, then enables and pulses the buttons that can be paid for. Pulses loop without end,
 * so every render first stops the old ones through their button tag and starts again from rest.
 */
#include "UI/Huds/UpgradePlayerWindow/UpgradePlayerWindowView.h"

#include "SaveModels/SaveGameModel.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <glm/vec3.hpp>

UpgradePlayerWindowView::UpgradePlayerWindowView(Settings settings)
    : _playButton(settings.playButton),
      _healthButton(settings.healthButton),
      _damageButton(settings.damageButton),
      _healthAmountText(settings.healthAmountText),
      _healthCostText(settings.healthCostText),
      _damageAmountText(settings.damageAmountText),
      _demageTextCostText(settings.demageTextCostText),
      _locationIndexText(settings.locationIndexText) {}

void UpgradePlayerWindowView::Inject(eng::DiContainer& container) { _save = container.Resolve<SaveGameModel>(); }

void UpgradePlayerWindowView::OnEnable() {
    AddListener(_damageButton, UpgradePlayerWindowInputEnum::DamageButton);
    AddListener(_healthButton, UpgradePlayerWindowInputEnum::HealthButton);
    AddListener(_playButton, UpgradePlayerWindowInputEnum::PlayButton);
}

void UpgradePlayerWindowView::OnDisable() {
    RemoveListener(_damageButton);
    RemoveListener(_healthButton);
    RemoveListener(_playButton);
}

void UpgradePlayerWindowView::OnModelChanged(UpgradePlayerWindowModel& model) {
    // The balance is read from the save at render time, as the model carries prices only; without
    // a save it counts as 0.
    const int coins = _save ? _save->Coins() : 0;
    const bool healthAffordable = coins >= model.HealthCost;
    const bool damageAffordable = coins >= model.DamageCost;
    for (eng::Button* button : {_healthButton, _damageButton}) {
        if (!button) continue;
        // Without this, each render would stack another endless pulse on the same button.
        eng::Tweens().Kill(button);
        // A pulse can be killed at any scale between 1 and PULSE_SCALE, and a button that is no
        // longer affordable gets no new tween to bring it back.
        button->transform().SetLocalScale(glm::vec3(1.0f));
    }
    if (_healthButton) _healthButton->interactable = healthAffordable;
    if (_damageButton) _damageButton->interactable = damageAffordable;
    // With 20 coins against prices of 10 and 30, health is enabled and pulses while damage stays
    // disabled at scale 1.
    if (healthAffordable) Pulse(_healthButton);
    if (damageAffordable) Pulse(_damageButton);

    if (_locationIndexText) _locationIndexText->text = model.PlayButtonText;
    // The bonuses change by whole points only, so they show without a decimal point.
    if (_healthAmountText) _healthAmountText->text = fmt::format("{}", model.Health);
    if (_healthCostText) _healthCostText->text = fmt::format("{}", model.HealthCost);
    if (_damageAmountText) _damageAmountText->text = fmt::format("{}", model.Damage);
    if (_demageTextCostText) _demageTextCostText->text = fmt::format("{}", model.DamageCost);
}

// One loop lasts 0.3 + 0.7 + 0.1 = 1.1 seconds, and a loop count of -1 repeats it until it is
// killed. The tag has to be the button itself, since that is the key OnModelChanged kills by.
void UpgradePlayerWindowView::Pulse(eng::Button* button) {
    if (!button) return;
    eng::Transform& t = button->transform();
    eng::Tweens()
        .NewSequence()
        .Append(eng::tween::Scale(t, PULSE_SCALE, PULSE_UP_DURATION).SetEase(eng::Ease::OutQuad))
        .Append(eng::tween::Scale(t, 1.0f, PULSE_DOWN_DURATION).SetEase(eng::Ease::InSine))
        .AppendInterval(PULSE_REST_DURATION)
        .SetLoops(-1)
        .SetId(button);
}
