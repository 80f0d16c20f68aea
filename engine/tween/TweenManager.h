#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

namespace eng {

namespace detail {
class TweenCore;
struct KeyNode;
}

// Creates and advances the tweens, sequences and delayed calls of one run. Deterministic: time
// moves only by Update.
//
// Frame rules:
// - Update advances the live tweens in creation order, each by the scaled or unscaled step.
// - A tween ending in a frame has its final value applied, then its on-complete run, in that frame.
// - Tweens created during an Update (also inside its callbacks) take their first step at the next Update.
// - Kill and KillAll are safe anywhere, inside tween callbacks too: a killed tween takes no further
//   step and does not complete, unless the kill asks for completion; it runs its on-kill instead.
// - An exception escaping a getter, setter or callback is logged as an error line; a tween whose
//   getter or setter threw is killed, the others go on.
// - Only tweens, sequences and delayed calls made directly here are matched by Kill and the
//   queries; tweens nested in a sequence belong to it.
class TweenManager {
public:
    static constexpr int DEFAULT_TWEEN_CAPACITY = 200;
    static constexpr int DEFAULT_SEQUENCE_CAPACITY = 50;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens `getter`'s value to `endValue` over `duration` seconds through `setter`.
    template <TweenValue T>
    Tween To(TweenGetter<std::type_identity_t<T>> getter, TweenSetter<std::type_identity_t<T>> setter,
             T endValue, float duration);
    // Swings the value toward value + punch and back to where it started.
    Tween Punch(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, glm::vec3 punch,
                float duration, int vibrato = 10, float elasticity = 1.0f);
    // Moves to `endValue` in `jumps` hops (at least one) of `power` units up along +y; ends exactly at `endValue`.
    Tween Jump(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, glm::vec3 endValue,
               float power, int jumps, float duration);
    // Moves at constant speed along a Catmull-Rom curve from the value read at the start through
    // every point, ending exactly at the last. `resolution` subdivisions (at least one) measure each
    // segment. Repeated consecutive points count once; eases that overshoot stop at the curve's ends.
    Tween Path(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, std::vector<glm::vec3> points,
               float duration, int resolution = 10);
    // As above, with the points copied into storage kept from finished paths: no allocation once
    // paths have run before.
    Tween Path(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
               std::initializer_list<glm::vec3> points, float duration, int resolution = 10);
    Sequence NewSequence();
    // Calls `fn` once after `seconds`.
    Tween DelayedCall(float seconds, TweenCallback fn, bool unscaled = false);

    void Update(float scaledDt, float unscaledDt);

    // Kills the tweens whose id or target is `tagOrTarget` (none matches nothing); returns how many.
    int Kill(const void* tagOrTarget, bool complete = false);
    int KillAll(bool complete = false);
    // Kills every tween without completing it and without its on-kill: for the end of a run of the
    // engine, when what the callbacks would reach is gone already.
    void DropAll();

    bool IsTweening(const void* tagOrTarget) const;
    int CountByTag(const void* tagOrTarget) const;
    // Live tweens, sequences and delayed calls; a sequence counts once.
    int ActiveCount() const;

    // The expected number of live tweens (nested ones included) and sequences. Storage is made for
    // them up front; more still run, with one warning line per kind.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return _tweenCapacity; }
    int SequenceCapacity() const { return _sequenceCapacity; }

    // Applied to tweens created afterwards that set no ease or time mode of their own.
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultUnscaled(bool unscaled) { _defaultUnscaled = unscaled; }
    bool DefaultUnscaled() const { return _defaultUnscaled; }

private:
    friend class TweenHandle;
    friend class Sequence;

    detail::TweenCore* Resolve(uint32_t slot, uint32_t generation) const;
    detail::TweenCore& Allocate(bool sequence);
    Tween MakeTween(detail::TweenCore& core);
    // Takes `child` out of the manager's own list for `sequence`; false (with an error line) when it cannot.
    bool Adopt(detail::TweenCore& sequence, detail::TweenCore& child, const char* operation);
    void Advance(detail::TweenCore& core, float dt);
    void KillCore(detail::TweenCore& core, bool complete);
    void KillOne(detail::TweenCore& core, bool complete);
    // Runs a killed top-level tween's on-kill, once.
    void ReportKill(detail::TweenCore& core);
    void ReleaseCore(detail::TweenCore& core);
    // Lists a top-level tween that stopped being live or got a parent, once, for the next Collect.
    void QueueCollect(detail::TweenCore& core);
    // Frees the listed tweens that are killed or completed, and takes those and the nested ones
    // out of _order, once no step or kill is running.
    void Collect();
    bool IsListed(const detail::TweenCore& core) const;

    // Kills and queries by key walk only the tweens carrying that key: each key has a list of
    // them in creation order, found through an open-addressed table made with the pool.
    struct KeyList {
        const void* key = nullptr;  // none for an empty place
        detail::KeyNode* head = nullptr;
        detail::KeyNode* tail = nullptr;
    };
    // Sets a tween's id and target, moving it between key lists.
    void SetKeys(detail::TweenCore& core, const void* id, const void* target);
    void Link(detail::KeyNode& node, const void* key);
    void Unlink(detail::KeyNode& node);
    KeyList* FindKey(const void* key);
    const KeyList* FindKey(const void* key) const;
    size_t KeyHome(const void* key) const;
    // The first node of `key`'s list made after `serial`.
    detail::KeyNode* FirstAfter(const void* key, uint64_t serial);
    // Sizes the table for every key the pool's tweens can carry, at most half full.
    void ReserveKeys();

    // Adds `count` cores to the pool in one block, free in slot order.
    void Grow(size_t count);

    std::vector<std::unique_ptr<detail::TweenCore[]>> _blocks;  // addresses stay put while callbacks run
    std::vector<detail::TweenCore*> _pool;                       // by slot
    std::vector<uint32_t> _free;                            // released tween slots
    std::vector<uint32_t> _freeSequences;                   // released sequence slots
    // A place in _order. Its serial stays when its tween leaves, so that _order stays sorted by
    // serial and a leaving tween's place is found by a binary search that reads no tween.
    struct Listed {
        detail::TweenCore* core = nullptr;  // none once its tween left
        uint64_t serial = 0;
    };
    std::vector<Listed> _order;  // top-level tweens in creation order, and the places of those that left
    size_t _orderHoles = 0;      // places left; closed up once they are half of _order
    // Tweens of _order that ended or were nested since the last Collect: it costs what they cost,
    // not what _order holds. Each is listed once, so it never outgrows the pool it is reserved with.
    std::vector<detail::TweenCore*> _toCollect;
    std::vector<KeyList> _keys;              // a power of two in size
    size_t _keyCount = 0;
    uint64_t _nextSerial = 1;
    int _lockDepth = 0;
    bool _updating = false;
    bool _dropping = false;  // DropAll is under way: kills are not reported

    int _tweenCapacity = DEFAULT_TWEEN_CAPACITY;
    int _sequenceCapacity = DEFAULT_SEQUENCE_CAPACITY;
    int _liveTweens = 0;
    int _liveSequences = 0;
    bool _warnedTweens = false;
    bool _warnedSequences = false;

    Ease _defaultEase = Ease::OutQuad;
    bool _defaultUnscaled = false;
};

// The current manager: the one set with SetCurrentTweenManager, else a process-wide instance.
TweenManager& Tweens();
// Not owned; none restores the process-wide instance.
void SetCurrentTweenManager(TweenManager* manager);

}  // namespace eng
