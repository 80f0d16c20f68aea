#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>

namespace eng {

class TweenManager;
namespace detail {
class TweenCore;
}

// A handle to a tween, sequence or delayed call of a TweenManager. It is a small value that can be
// copied and kept: once its tween has completed or been killed (and its slot reused), the handle
// reads as inactive and every call on it does nothing. A handle must not outlive its manager.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    // Stops the tween; with `complete` it first jumps to its end value and runs its on-complete.
    void Kill(bool complete = false);
    // Seconds of one loop (for a sequence, of its whole timeline), delay excluded.
    float Duration() const;

protected:
    TweenHandle(TweenManager* manager, uint32_t slot, uint32_t generation)
        : _manager(manager), _slot(slot), _generation(generation) {}

    detail::TweenCore* Core() const;

    void ApplyDelay(float seconds);
    void ApplyUpdate(bool unscaled);
    void ApplyId(const void* id);
    void ApplyTarget(const void* target);
    void ApplyOnUpdate(TweenCallback fn);
    void ApplyOnComplete(TweenCallback fn);
    void ApplyOnKill(TweenCallback fn);
    void ApplyLivenessCheck(TweenCheck check);

    TweenManager* _manager = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;

    friend class TweenManager;
    friend class Sequence;
};

// The chainable settings shared by tweens and sequences. Set them right after creation: a tween
// starts at the manager's next Update.
template <typename Self>
class TweenSettings : public TweenHandle {
public:
    // Seconds to wait before the first loop; the start value is read when the wait ends.
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return self();
    }
    // Unscaled time ignores the time scale. The default is the manager's default time mode (scaled).
    Self& SetUpdate(bool unscaled) {
        ApplyUpdate(unscaled);
        return self();
    }
    // A tag for Kill, IsTweening and CountByTag; any object's address, not owned.
    Self& SetId(const void* id) {
        ApplyId(id);
        return self();
    }
    // The object tweened, as identity only; Kill and the queries match it like a tag.
    Self& SetTarget(const void* target) {
        ApplyTarget(target);
        return self();
    }
    // Runs after every change of the value, the last one included.
    Self& OnUpdate(TweenCallback fn) {
        ApplyOnUpdate(std::move(fn));
        return self();
    }
    // Runs once, after the final value is applied, in the frame the tween ends; never on a plain kill.
    Self& OnComplete(TweenCallback fn) {
        ApplyOnComplete(std::move(fn));
        return self();
    }
    // Runs once when the tween is killed without completing: a Kill or KillAll (one that does not
    // ask for completion), a failing liveness check, or a getter or setter that threw. Only tweens,
    // sequences and delayed calls made directly on the manager report it, not those in a sequence.
    Self& OnKill(TweenCallback fn) {
        ApplyOnKill(std::move(fn));
        return self();
    }
    // Asked before every step; once it returns false the tween is killed without completing.
    Self& SetLivenessCheck(TweenCheck check) {
        ApplyLivenessCheck(std::move(check));
        return self();
    }

protected:
    using TweenHandle::TweenHandle;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A value tween (also a punch, jump, path or delayed call).
class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;

    // The default is the manager's default ease (OutQuad).
    Tween& SetEase(Ease ease);
    // `count` loops, -1 for endless. Yoyo plays every second loop backwards; the delay comes once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);

private:
    using TweenSettings<Tween>::TweenSettings;
    friend class TweenManager;
};

}  // namespace eng
