#pragma once

#include "UI/MVP/BaseHudWithModel.h"
#include "UI/Windows/RunHud/RunHudInputEnum.h"
#include "UI/Windows/RunHud/RunHudModel.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

// The hero's health while a stage plays: a bar and a "current / maximum" label.
class RunHudView : public BaseHudWithModel<RunHudModel, RunHudInputEnum> {
public:
    // The template's references; parts of the view's own object tree.
    struct Settings {
        eng::Text* healthText = nullptr;
        eng::Slider* healthSlider = nullptr;  // range 0..1
    };

    RunHudView() = default;
    explicit RunHudView(Settings settings);

protected:
    void OnEnable() override {}
    void OnDisable() override {}
    void OnModelChanged(RunHudModel& model) override;

private:
    // Not owned; may be none in a broken template.
    eng::Text* _healthText = nullptr;
    eng::Slider* _healthSlider = nullptr;
};
