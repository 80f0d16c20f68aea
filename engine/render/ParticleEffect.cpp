/*
 * Applies each state change through ForEach, which hands the callback either this effect alone or
 * the effects found by visiting the object's tree. Playing and emitting change together; the
 * particles flag is separate, so an effect can be stopped and still show particles.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/SceneObject.h"

namespace eng {

template <typename Fn>
void ParticleEffect::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // Walked in place, without gathering a list: loot icons start their glow in the middle of a flight.
    gameObject()->Visit(true, [&fn](const SceneObject* o) {
        // Destroyed components can still be in the list, so they are skipped; an object holding
        // several effects has each one changed.
        for (const auto& c : o->components())
            if (!c->IsDestroyed())
                if (auto* effect = dynamic_cast<ParticleEffect*>(c.get())) fn(*effect);
        return true;
    });
}

void ParticleEffect::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleEffect& e) {
        e._playing = true;
        e._emitting = true;
        e._hasParticles = true;
    });
}

void ParticleEffect::Stop(bool withChildren, StopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleEffect& e) {
        e._playing = false;
        e._emitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear) e._hasParticles = false;
    });
}

void ParticleEffect::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleEffect& e) { e._hasParticles = false; });
}

}  // namespace eng
