#pragma once

#include "engine/core/Component.h"

namespace eng {

// The state of a particle effect; the headless engine emits nothing. The flags change only
// through these calls, whatever the object's activity. "With children" reaches every effect
// at or under this object, inactive ones included.
class ParticleEffect : public Component {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    // Starts playing and emitting; particles are shown from then on.
    void Play(bool withChildren = true);
    // Stops playing and emitting; the particles already shown stay unless cleared.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes the particles shown, without stopping.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    bool HasParticles() const { return _hasParticles; }

private:
    template <typename Fn>
    void ForEach(bool withChildren, Fn&& fn);

    bool _playing = false;
    bool _emitting = false;
    bool _hasParticles = false;
};

}  // namespace eng
