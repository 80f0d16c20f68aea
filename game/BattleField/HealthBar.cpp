/*
 * Ties a fighter's events to a slider: OnStart finds the fighter and subscribes, health changes
 * redraw the bar, death hides it and OnDestroy unsubscribes. A null fighter pointer means nothing
 * was subscribed, so redraw and teardown both return early on it.
 */
#include "BattleField/HealthBar.h"

#include "Interfaces/IDamagable.h"
#include "Interfaces/IWarriorView.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Slider.h"

void HealthBar::OnStart() {
    IWarriorView* view = gameObject()->GetComponent<IWarriorView>();
    _damagable = view ? view->Damagable() : nullptr;
    if (_damagable) {
        _damagable->OnHealthChanged.Add(this, &HealthBar::UpdateHealthBar);
        _damagable->OnDie.Add(this, &HealthBar::OnDieHandler);
    } else {
        eng::LogError("HealthBar on {0} finds no fighter", gameObject()->name);
    }
    // The bar starts full without asking the fighter; the real share appears with the first health
    // change.
    if (_healthBar) _healthBar->SetValue(1.0f);
}

void HealthBar::OnEnable() {
    if (_healthBar) _healthBar->gameObject()->SetActive(true);
}

void HealthBar::UpdateHealthBar() {
    if (!_healthBar || !_damagable) return;
    // A health change that comes after OnDieHandler hid the bar shows it again.
    if (!_healthBar->gameObject()->activeSelf()) _healthBar->gameObject()->SetActive(true);
    const float maxHealth = _damagable->MaxHealth();
    // A fighter without health (not started, or a table without Health) shows an empty bar.
    const float share = maxHealth > 0.0f ? eng::Clamp01(_damagable->CurrentHealth() / maxHealth) : 0.0f;
    _healthBar->SetValue(share);
}

void HealthBar::OnDieHandler(IDamagable* /*obj*/) {
    if (_healthBar) _healthBar->gameObject()->SetActive(false);
}

void HealthBar::OnDestroy() {
    if (!_damagable) return;
    // These must mirror the two Add calls in OnStart, or the fighter would keep handlers into a
    // destroyed component.
    _damagable->OnHealthChanged.Remove(this, &HealthBar::UpdateHealthBar);
    _damagable->OnDie.Remove(this, &HealthBar::OnDieHandler);
    _damagable = nullptr;
}
