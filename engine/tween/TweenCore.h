#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng::detail {

class TweenCore;

// One step of a sequence's timeline: a nested tween or a callback, at a time of the sequence.
struct SequenceEntry {
    float start = 0.0f;          // seconds into one loop of the sequence
    TweenCore* child = nullptr;  // none for a callback; owned by the manager's pool
    std::function<void()> callback;
    bool done = false;  // finished (or fired) in the current loop
};

// The state of one tween, sequence or delayed call, kept in the manager's pool and reused.
// Internal to the tween module: the game holds Tween and Sequence handles.
// A tween without a driver is a delayed call: it only waits and completes.
class TweenCore {
public:
    enum class Kind { Tween, Sequence };

    // Brings the tween to `position` seconds of its own timeline (delay included), running the
    // value changes and callbacks due on the way. Time only moves forward.
    void Render(float position);
    // Jumps to the end of the current loop (or of the last one), applies the final value and completes.
    void Finish();
    // Asks the liveness check; a failing or throwing check means the target is gone.
    bool TargetAlive();
    // Whole length: delay plus every loop; a nested tween with endless loops counts one loop.
    float Span() const;
    bool IsLive() const { return inUse && !killed && !completed; }
    void Release();

    // Pool bookkeeping.
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool inUse = false;

    // Settings.
    Kind kind = Kind::Tween;
    float duration = 0.0f;  // one loop, seconds
    float delay = 0.0f;     // seconds before the first loop
    int loops = 1;          // -1 for endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    const void* id = nullptr;
    const void* target = nullptr;
    TweenCallback onUpdate;
    TweenCallback onComplete;
    TweenCallback onKill;  // a top-level tween killed without completing
    std::function<bool()> liveness;  // may be empty
    DriverRoom driverRoom;
    DriverPtr driver;  // made in driverRoom, so it ends before the room

    // Sequence timeline, sorted by start (stable).
    std::vector<SequenceEntry> entries;
    float lastStart = 0.0f;  // where a Join goes
    TweenCore* parent = nullptr;

    // Progress.
    float position = 0.0f;
    int loop = 0;         // current loop of a sequence
    float cursor = 0.0f;  // how far into the current loop a sequence's entries have been run
    bool began = false;   // delay over, start value read
    bool completed = false;
    bool killed = false;
    bool busy = false;             // inside Render: completion is deferred
    bool pendingComplete = false;  // a complete-kill asked for while busy
    bool killReported = false;     // onKill has run

private:
    void RenderTween(float position);
    void RenderSequence(float position);
    // Runs the entries due by `local` seconds of the current loop; false when the sequence was killed meanwhile.
    bool RenderTimeline(float local);
    bool RenderEntries(float local);
    void RewindEntries();
    void FinishNow();
    void Complete();
    // Runs one driver step; false when it threw (the tween is then killed) or the tween was killed meanwhile.
    bool Drive(void (*step)(TweenDriver&, float), float eased);
    template <typename Fn>
    void Call(const Fn& fn, const char* where);
};

}  // namespace eng::detail
