#include "UI/Windows/RunHud/RunHudView.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

RunHudView::RunHudView(Settings settings) : _healthText(settings.healthText), _healthSlider(settings.healthSlider) {}

void RunHudView::OnModelChanged(RunHudModel& model) {
    // The mediator keeps both values at 1 or more; a model it never filled shows an empty bar.
    if (_healthSlider)
        _healthSlider->SetValue(model.MaxHealth > 0 ? static_cast<float>(model.CurrentHealth) /
                                                          static_cast<float>(model.MaxHealth)
                                                    : 0.0f);
    if (_healthText) _healthText->text = fmt::format("{0} / {1}", model.CurrentHealth, model.MaxHealth);
}
