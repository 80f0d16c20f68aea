#pragma once

#include "engine/core/Event.h"

// Anything that attacks. Nothing in the battle subscribes to these yet.
class IAttacker {
public:
    virtual ~IAttacker() = default;

    // An attack animation starts: the hero passes isLeft (the striking hand), an enemy isMelee.
    eng::Event<bool> OnStartAttackAnimation;
    // An attack is over.
    eng::Event<> OnEndAttackAnimation;
    // A blow landed, with the damage dealt.
    eng::Event<float> OnHit;
};
