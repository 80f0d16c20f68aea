#pragma once

#include "engine/core/Event.h"

// Anything that has health and can be hit: the hero's model and each enemy.
class IDamagable {
public:
    virtual ~IDamagable() = default;

    // A hit brought health to zero or below; the argument is the fighter itself.
    eng::Event<IDamagable*> OnDie;
    // The death animation is over; the argument is the fighter itself.
    eng::Event<IDamagable*> OnDieAnimationComplete;
    // After every hit: the damage subtracted from health (after armour), and whether it was a
    // blow rather than a missile.
    eng::Event<float, bool> OnDamageTaken;
    // After every change of the current health.
    eng::Event<> OnHealthChanged;

    // Zero or below means dead.
    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;
    // One hit of raw damage, before armour.
    virtual void TakeDamage(float damage, bool isMelee) = 0;
};
