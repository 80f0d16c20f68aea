#include "engine/tween/TweenCore.h"

#include "engine/core/Event.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

namespace eng::detail {

namespace {

// The default curve and the linear one inline, the others through the table of curves.
inline float EaseAt(Ease ease, float t) {
    if (t > 0.0f && t < 1.0f) {
        if (ease == Ease::OutQuad) return tweeny::easing::quadraticOut.run(t, 0.0f, 1.0f);
        if (ease == Ease::Linear) return tweeny::easing::linear.run(t, 0.0f, 1.0f);
    }
    return Evaluate(ease, t);
}

// Whether a whole, non-negative loop index is odd (a yoyo's backward loop).
inline bool IsOdd(float index) {
    if (index < 16777216.0f) return (static_cast<int64_t>(index) & 1) != 0;  // exact below 2^24
    return std::fmod(index, 2.0f) == 1.0f;
}

}  // namespace

float TweenCore::Span() const {
    float count = loops < 0 ? 1.0f : static_cast<float>(loops);
    return delay + duration * count;
}

bool TweenCore::AskLiveness() {
    try {
        return liveness();
    } catch (const std::exception& e) {
        ReportHandlerException("tween liveness check", &e);
    } catch (...) {
        ReportHandlerException("tween liveness check", nullptr);
    }
    return false;
}

void TweenCore::Step(float dt) {
    if (!TargetAlive()) {
        killed = true;
        return;
    }
    Render(position + std::max(dt, 0.0f));
    // Endless loops keep their clock small so that it never loses precision.
    if (loops < 0 && duration > 0.0f && IsLive()) {
        if (kind == Kind::Sequence) {
            position -= static_cast<float>(loop) * duration;
            loop = 0;
        } else {
            float cycle = 2.0f * duration;  // even, so that a yoyo keeps its direction
            float local = position - delay;
            if (local >= cycle) position -= cycle * std::floor(local / cycle);
        }
    }
}

void TweenCore::Render(float to) {
    busy = true;
    if (kind == Kind::Sequence)
        RenderSequence(to);
    else
        RenderTween(to);
    busy = false;
    if (pendingComplete) Finish();
}

template <typename Op>
bool TweenCore::Drive(Op op) {
    if (!driver) return !killed;
    try {
        op(*driver, driverRoom);
        return !killed;  // the setter may have killed this tween
    } catch (const std::exception& e) {
        ReportHandlerException("tween getter or setter", &e);
    } catch (...) {
        ReportHandlerException("tween getter or setter", nullptr);
    }
    // A value that cannot be read or written cannot be tweened any further.
    killed = true;
    return false;
}

namespace {
constexpr auto BEGIN = [](const DriverOps& d, DriverRoom& r) { d.begin(r); };
constexpr auto APPLY_START = [](const DriverOps& d, DriverRoom& r) { d.applyStart(r); };
constexpr auto APPLY_END = [](const DriverOps& d, DriverRoom& r) { d.applyEnd(r); };
}  // namespace

void TweenCore::RenderTween(float to) {
    position = to;
    if (to < delay) return;
    if (!began) [[unlikely]] {
        began = true;
        // The start value is read now, when the delay is over, not when the tween was made.
        if (!Drive(BEGIN)) return;
    }
    float local = to - delay;
    if (duration <= 0.0f || (loops >= 0 && local >= duration * static_cast<float>(loops))) [[unlikely]] {
        bool endsBackward = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0 && duration > 0.0f;
        if (!(endsBackward ? Drive(APPLY_START) : Drive(APPLY_END))) return;
        CallOnUpdate("tween on-update");
        if (!killed) Complete();
        return;
    }
    float index = std::floor(local / duration);
    float t = (local - index * duration) / duration;
    bool backward = loopType == LoopType::Yoyo && IsOdd(index);
    float eased = EaseAt(ease, backward ? 1.0f - t : t);
    if (!Drive([eased](const DriverOps& d, DriverRoom& r) { d.apply(r, eased); })) return;
    CallOnUpdate("tween on-update");
}

void TweenCore::RenderSequence(float to) {
    position = to;
    if (to < delay) return;
    if (!began) {
        began = true;
        FixEntryEnds();
    }
    float local = to - delay;
    if (duration <= 0.0f) {
        if (!RenderTimeline(0.0f)) return;
        CallOnUpdate("sequence on-update");
        if (!killed) Complete();
        return;
    }
    for (;;) {
        float inLoop = local - static_cast<float>(loop) * duration;
        if (inLoop < duration) {
            if (RenderTimeline(inLoop)) CallOnUpdate("sequence on-update");
            return;
        }
        if (!RenderTimeline(duration)) return;
        if (loops >= 0 && loop + 1 >= loops) {
            CallOnUpdate("sequence on-update");
            if (!killed) Complete();
            return;
        }
        ++loop;
        RewindEntries();
        if (killed) return;
    }
}

void TweenCore::FixEntryEnds() {
    // The nested tweens' settings are all made before the sequence starts.
    for (SequenceEntry& entry : entries)
        if (entry.child) entry.end = entry.start + entry.child->Span();
}

bool TweenCore::RenderTimeline(float local) {
    // One long step may pass several starts and ends: visit them in time order, so that what is
    // due earlier (a callback, the end of one tween) runs before what is due later.
    for (;;) {
        float next = local;
        for (const SequenceEntry& entry : entries) {
            if (entry.done) continue;
            if (entry.start > cursor && entry.start < next) next = entry.start;
            if (entry.child && entry.end > cursor && entry.end < next) next = entry.end;
        }
        if (!RenderEntries(next)) return false;
        cursor = next;
        if (next >= local) return true;
    }
}

bool TweenCore::RenderEntries(float local) {
    for (SequenceEntry& entry : entries) {
        if (killed) return false;
        if (entry.start > local) break;
        if (entry.done) continue;
        if (!entry.child) {
            entry.done = true;
            Call(entry.callback, "sequence callback");
            continue;
        }
        TweenCore& child = *entry.child;
        // A nested tween whose target is gone drops out; the rest of the sequence goes on.
        if (child.killed || !child.TargetAlive()) {
            child.killed = true;
            entry.done = true;
            continue;
        }
        child.Render(local - entry.start);
        if (child.completed || child.killed) entry.done = true;
    }
    return !killed;
}

void TweenCore::RewindEntries() {
    cursor = 0.0f;
    // Backwards, so that the earliest tween of a shared value leaves its start value last.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        it->done = false;
        if (!it->child) continue;
        TweenCore& child = *it->child;
        if (child.killed) {
            it->done = true;
            continue;
        }
        if (child.began) child.Drive(APPLY_START);
        child.completed = false;
        child.position = 0.0f;
    }
}

void TweenCore::Finish() {
    pendingComplete = false;
    if (!IsLive()) return;
    busy = true;
    FinishNow();
    busy = false;
    pendingComplete = false;
}

void TweenCore::FinishNow() {
    if (kind == Kind::Sequence) {
        if (!began) {
            began = true;
            FixEntryEnds();
        }
        if (!RenderTimeline(duration)) return;
        CallOnUpdate("sequence on-update");
        if (!killed) Complete();
        return;
    }
    if (!began) {
        began = true;
        if (!Drive(BEGIN)) return;
    }
    bool endsBackward = false;
    if (loopType == LoopType::Yoyo && duration > 0.0f) {
        if (loops > 0) {
            endsBackward = loops % 2 == 0;
        } else if (loops < 0) {
            float index = std::floor(std::max(position - delay, 0.0f) / duration);
            endsBackward = std::fmod(index, 2.0f) == 1.0f;
        }
    }
    if (!(endsBackward ? Drive(APPLY_START) : Drive(APPLY_END))) return;
    CallOnUpdate("tween on-update");
    if (!killed) Complete();
}

void TweenCore::Complete() {
    completed = true;
    Call(onComplete, kind == Kind::Sequence ? "sequence on-complete" : "tween on-complete");
}

void TweenCore::CallOnUpdate(const char* where) {
    if (hasOnUpdate) Call(onUpdate, where);
}

template <typename Fn>
void TweenCore::Call(const Fn& fn, const char* where) {
    if (fn) Guarded(where, fn);
}

void TweenCore::Release() {
    ++generation;
    inUse = false;
    kind = Kind::Tween;
    duration = 0.0f;
    delay = 0.0f;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Ease::OutQuad;
    unscaled = false;
    id = nullptr;
    target = nullptr;
    SetOnUpdate(nullptr);
    onComplete = nullptr;
    onKill = nullptr;
    SetLiveness(nullptr);
    if (driver) driver->destroy(driverRoom);
    driver = nullptr;
    entries.clear();
    lastStart = 0.0f;
    parent = nullptr;
    position = 0.0f;
    loop = 0;
    cursor = 0.0f;
    began = false;
    completed = false;
    killed = false;
    busy = false;
    pendingComplete = false;
    killReported = false;
}

}  // namespace eng::detail
