#pragma once

class IAttacker;
class IDamagable;

// The scene view of a fighter; how shared visuals (health bar, damage blink) find its model.
class IWarriorView {
public:
    virtual ~IWarriorView() = default;

    // Not owned; may be none before the view is set up.
    virtual IDamagable* Damagable() = 0;
    virtual IAttacker* Attacker() = 0;
};
