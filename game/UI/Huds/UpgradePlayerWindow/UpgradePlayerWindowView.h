#pragma once

#include "UI/Huds/UpgradePlayerWindow/UpgradePlayerWindowInputEnum.h"
#include "UI/Huds/UpgradePlayerWindow/UpgradePlayerWindowModel.h"
#include "UI/MVP/BaseHudWithModel.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class SaveGameModel;

// The upgrade window: a health and a damage button that pulse while the coins pay for them,
// the bought amounts and prices, and the play button with the stage it starts.
class UpgradePlayerWindowView : public BaseHudWithModel<UpgradePlayerWindowModel, UpgradePlayerWindowInputEnum> {
public:
    // The template's references; parts of the view's own object tree.
    struct Settings {
        eng::Button* playButton = nullptr;
        eng::Button* healthButton = nullptr;
        eng::Button* damageButton = nullptr;
        eng::Text* healthAmountText = nullptr;
        eng::Text* healthCostText = nullptr;
        eng::Text* damageAmountText = nullptr;
        eng::Text* demageTextCostText = nullptr;
        eng::Text* locationIndexText = nullptr;
    };

    // One loop of an affordable button's pulse, in seconds: up, back, rest.
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_UP_DURATION = 0.3f;
    static constexpr float PULSE_DOWN_DURATION = 0.7f;
    static constexpr float PULSE_REST_DURATION = 0.1f;

    UpgradePlayerWindowView() = default;
    explicit UpgradePlayerWindowView(Settings settings);

    void Inject(eng::DiContainer& container) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Buttons the coins pay for are interactable and pulse (tweens tagged with the button); the
    // others rest at scale 1.
    void OnModelChanged(UpgradePlayerWindowModel& model) override;

private:
    void Pulse(eng::Button* button);

    // Not owned; may be none in a broken template.
    eng::Button* _playButton = nullptr;
    eng::Button* _healthButton = nullptr;
    eng::Button* _damageButton = nullptr;
    eng::Text* _healthAmountText = nullptr;
    eng::Text* _healthCostText = nullptr;
    eng::Text* _damageAmountText = nullptr;
    eng::Text* _demageTextCostText = nullptr;
    eng::Text* _locationIndexText = nullptr;
    SaveGameModel* _save = nullptr;  // injected: the coin balance
};
