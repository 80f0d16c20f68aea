#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>
#include <vector>

namespace eng::detail {

class TweenCore;

// A tween's place in the manager's list of the tweens carrying one key (its id or its target).
struct KeyNode {
    TweenCore* owner = nullptr;
    const void* key = nullptr;  // none while unlisted
    KeyNode* prev = nullptr;
    KeyNode* next = nullptr;
};

// One step of a sequence's timeline: a nested tween or a callback, at a time of the sequence.
struct SequenceEntry {
    float start = 0.0f;          // seconds into one loop of the sequence
    float end = 0.0f;            // where a nested tween ends (start + its span), fixed when the sequence starts
    TweenCore* child = nullptr;  // none for a callback; owned by the manager's pool
    bool done = false;           // finished (or fired) in the current loop
    TweenCallback callback;
};

// The state of one tween, sequence or delayed call, kept in the manager's pool and reused.
// Internal to the tween module: the game holds Tween and Sequence handles.
// A tween without a driver is a delayed call: it only waits and completes.
// What a step reads comes first and fits a cache line; the driver's room, whose first line holds
// its setter and values, follows; the rest is read on rarer events.
class TweenCore {
public:
    enum class Kind : uint8_t { Tween, Sequence };

    TweenCore() {
        keyNodes[0].owner = this;
        keyNodes[1].owner = this;
    }
    ~TweenCore() {
        if (driver) driver->destroy(driverRoom);
    }
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // One frame's step by `dt` seconds (negative counts as none): asks the liveness check, renders,
    // keeps an endless clock small. The caller reports a kill and collects.
    void Step(float dt);
    // Brings the tween to `position` seconds of its own timeline (delay included), running the
    // value changes and callbacks due on the way. Time only moves forward.
    void Render(float position);
    // Jumps to the end of the current loop (or of the last one), applies the final value and completes.
    void Finish();
    // Asks the liveness check; a failing or throwing check means the target is gone.
    bool TargetAlive() { return !hasLiveness || AskLiveness(); }
    // Whole length: delay plus every loop; a nested tween with endless loops counts one loop.
    float Span() const;
    bool IsLive() const { return inUse && !killed && !completed; }
    void Release();

    void SetOnUpdate(TweenCallback fn) {
        onUpdate = std::move(fn);
        hasOnUpdate = static_cast<bool>(onUpdate);
    }
    void SetLiveness(TweenCheck check) {
        liveness = std::move(check);
        hasLiveness = static_cast<bool>(liveness);
    }
    void SetDriver(const DriverOps* ops) { driver = ops; }
    bool HasDriver() const { return driver != nullptr; }

    // Progress and settings read on every step.
    float position = 0.0f;
    float duration = 0.0f;  // one loop, seconds
    float delay = 0.0f;     // seconds before the first loop
    int loops = 1;          // -1 for endless
    int loop = 0;           // current loop of a sequence
    float cursor = 0.0f;    // how far into the current loop a sequence's entries have been run
    const DriverOps* driver = nullptr;  // made in driverRoom; none for a delayed call or a sequence
    TweenCore* parent = nullptr;
    Kind kind = Kind::Tween;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool inUse = false;
    bool unscaled = false;
    bool began = false;  // delay over, start value read
    bool completed = false;
    bool killed = false;
    bool busy = false;             // inside Render: completion is deferred
    bool pendingComplete = false;  // a complete-kill asked for while busy
    bool killReported = false;     // onKill has run
    bool hasOnUpdate = false;
    bool hasLiveness = false;
    bool queued = false;  // in the manager's list of tweens to collect

    DriverRoom driverRoom;

    // Pool bookkeeping.
    uint32_t slot = 0;
    uint32_t generation = 0;

    // Settings read on rarer events.
    const void* id = nullptr;
    const void* target = nullptr;
    TweenCallback onComplete;
    TweenCallback onKill;  // a top-level tween killed without completing

    // Creation order among the manager's tweens, and the key lists this one is in: [0] for its id,
    // [1] for its target when that differs from the id.
    uint64_t serial = 0;
    KeyNode keyNodes[2];

    // Sequence timeline, sorted by start (stable).
    std::vector<SequenceEntry> entries;
    float lastStart = 0.0f;  // where a Join goes

private:
    TweenCallback onUpdate;  // set through SetOnUpdate, which keeps hasOnUpdate
    TweenCheck liveness;     // set through SetLiveness, which keeps hasLiveness

    bool AskLiveness();
    void RenderTween(float position);
    void RenderSequence(float position);
    // Runs the entries due by `local` seconds of the current loop; false when the sequence was killed meanwhile.
    bool RenderTimeline(float local);
    bool RenderEntries(float local);
    void RewindEntries();
    void FixEntryEnds();
    void FinishNow();
    void Complete();
    void CallOnUpdate(const char* where);
    // Runs one driver call; false when it threw (the tween is then killed) or the tween was killed meanwhile.
    template <typename Op>
    bool Drive(Op op);
    template <typename Fn>
    void Call(const Fn& fn, const char* where);
};

}  // namespace eng::detail
