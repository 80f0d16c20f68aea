#pragma once

#include "Interfaces/IDamagable.h"
#include "Interfaces/IWarriorView.h"
#include "engine/core/Component.h"

// A fighter view that is its own damage target: health is what the test sets, and a hit
// subtracts the raw damage and raises the events in the fighters' order.
struct FakeFighter : eng::Component, IWarriorView, IDamagable {
    FakeFighter(float currentHealth, float maxHealth) : current(currentHealth), maximum(maxHealth) {}

    IDamagable* Damagable() override { return this; }
    IAttacker* Attacker() override { return nullptr; }
    float CurrentHealth() const override { return current; }
    float MaxHealth() const override { return maximum; }
    void TakeDamage(float damage, bool isMelee) override {
        current -= damage;
        OnHealthChanged.Raise();
        OnDamageTaken.Raise(damage, isMelee);
        if (current <= 0.0f) OnDie.Raise(this);
    }

    float current;
    float maximum;
};
