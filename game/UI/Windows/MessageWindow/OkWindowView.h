#pragma once

#include "UI/MVP/BaseHudWithModel.h"

namespace eng {
class Button;
}

// The view shared by the windows with one Ok button: it reports the button's presses and shows
// nothing of its model.
template <class TModel, class TInput>
class OkWindowView : public BaseHudWithModel<TModel, TInput> {
public:
    // The template's references; parts of the view's own object tree.
    struct Settings {
        eng::Button* okButton = nullptr;
    };

    OkWindowView() = default;
    explicit OkWindowView(Settings settings) : _okButton(settings.okButton) {}

protected:
    void OnEnable() override { this->AddListener(_okButton, TInput::Ok); }
    void OnDisable() override { this->RemoveListener(_okButton); }
    void OnModelChanged(TModel& /*model*/) override {}

private:
    eng::Button* _okButton = nullptr;  // not owned; may be none in a broken template
};
