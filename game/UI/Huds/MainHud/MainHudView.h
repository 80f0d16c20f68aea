#pragma once

#include "UI/Huds/MainHud/MainHudInputEnum.h"
#include "UI/Huds/MainHud/MainHudModel.h"
#include "UI/MVP/BaseHudWithModel.h"

namespace eng {
class Image;
class Slider;
class Text;
class Transform;
}  // namespace eng

// The screen over the battle for the whole of a stage: the coin balance with its coin icon (where
// flying coins land, punched whenever the balance rises), the stage's progress slider, the
// location's level and the next one's, the stage counter, and a red flash over the whole screen
// whenever the hero is hit. It binds no button.
class MainHudView : public BaseHudWithModel<MainHudModel, MainHudInputEnum> {
public:
    static constexpr float COINS_PUNCH = 1.5f;
    static constexpr float COINS_PUNCH_SECONDS = 0.25f;
    static constexpr float DAMAGE_ALPHA = 0.45f;
    static constexpr float DAMAGE_FADE_SECONDS = 0.25f;  // each way

    // The template's parts, not owned; any may be none.
    struct Settings {
        eng::Transform* coinsIconTransform = nullptr;
        eng::Text* coinsText = nullptr;
        eng::Text* lvlText = nullptr;
        eng::Text* nextLvlSliderText = nullptr;
        eng::Text* stageText = nullptr;
        eng::Slider* progressSlider = nullptr;
        eng::Image* damageImage = nullptr;  // over the whole screen, never hit
    };

    MainHudView() = default;
    explicit MainHudView(Settings settings) : _settings(settings) {}

    // The coin icon; none in a template without one.
    eng::Transform* CoinsIconTransform() const { return _settings.coinsIconTransform; }
    // Flashes the damage image from clear to DAMAGE_ALPHA and back; a new hit restarts it. Its
    // tweens are tagged with the image.
    void ShowDamage();

protected:
    void OnEnable() override {}
    void OnDisable() override {}
    void OnModelChanged(MainHudModel& model) override;

private:
    Settings _settings;
    int _prevCoinsAmount = 0;  // the balance shown last
};
