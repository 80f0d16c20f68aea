#include "engine/render/ParticleEffect.h"

#include "engine/core/SceneObject.h"

namespace eng {

template <typename Fn>
void ParticleEffect::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleEffect* effect : gameObject()->GetComponentsInChildren<ParticleEffect>(true)) fn(*effect);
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
