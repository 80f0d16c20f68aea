/*
 * Hands the model's two health numbers and both widgets to ShowHealth whenever the model changes.
 */
#include "UI/Windows/RunHud/RunHudView.h"

#include "UI/DisplayHealth.h"

RunHudView::RunHudView(Settings settings) : _healthText(settings.healthText), _healthSlider(settings.healthSlider) {}

void RunHudView::OnModelChanged(RunHudModel& model) {
    ShowHealth(_healthSlider, _healthText, model.CurrentHealth, model.MaxHealth);
}
