#pragma once

#include "engine/core/Component.h"

namespace eng {
class Slider;
}
class IDamagable;

// Shows a fighter's health as a slider (0 to 1) and hides it at death. Finds its fighter through
// the IWarriorView on its own object when it starts.
class HealthBar : public eng::Component {
public:
    HealthBar() = default;
    // healthBar: the bar, scene content, not owned; may be none (then nothing is shown).
    explicit HealthBar(eng::Slider* healthBar) : _healthBar(healthBar) {}

    // Shows the bar at current over maximum health, clamped to [0, 1]; a maximum of 0 or below
    // shows an empty bar.
    void UpdateHealthBar();
    void OnDieHandler(IDamagable* obj);

    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Slider* _healthBar = nullptr;
    IDamagable* _damagable = nullptr;  // the fighter shown; not owned, set on start
};
