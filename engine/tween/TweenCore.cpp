#include "engine/tween/TweenCore.h"

#include "engine/core/Event.h"

#include <cmath>
#include <exception>

namespace eng::detail {

namespace {

void ApplyStartStep(TweenDriver& d, float) { d.ApplyStart(); }
void ApplyEndStep(TweenDriver& d, float) { d.ApplyEnd(); }
void ApplyStep(TweenDriver& d, float eased) { d.Apply(eased); }
void BeginStep(TweenDriver& d, float) { d.Begin(); }

}  // namespace

float TweenCore::Span() const {
    float count = loops < 0 ? 1.0f : static_cast<float>(loops);
    return delay + duration * count;
}

bool TweenCore::TargetAlive() {
    if (!liveness) return true;
    try {
        return liveness();
    } catch (const std::exception& e) {
        ReportHandlerException("tween liveness check", &e);
    } catch (...) {
        ReportHandlerException("tween liveness check", nullptr);
    }
    return false;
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

void TweenCore::RenderTween(float to) {
    position = to;
    if (to < delay) return;
    if (!began) {
        began = true;
        // The start value is read now, when the delay is over, not when the tween was made.
        if (!Drive(BeginStep, 0.0f)) return;
    }
    float local = to - delay;
    if (duration <= 0.0f || (loops >= 0 && local >= duration * static_cast<float>(loops))) {
        bool endsBackward = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0 && duration > 0.0f;
        if (!Drive(endsBackward ? ApplyStartStep : ApplyEndStep, 1.0f)) return;
        Call(onUpdate, "tween on-update");
        if (!killed) Complete();
        return;
    }
    float index = std::floor(local / duration);
    float t = (local - index * duration) / duration;
    bool backward = loopType == LoopType::Yoyo && std::fmod(index, 2.0f) == 1.0f;
    if (!Drive(ApplyStep, Evaluate(ease, backward ? 1.0f - t : t))) return;
    Call(onUpdate, "tween on-update");
}

void TweenCore::RenderSequence(float to) {
    position = to;
    if (to < delay) return;
    began = true;
    float local = to - delay;
    if (duration <= 0.0f) {
        if (!RenderTimeline(0.0f)) return;
        Call(onUpdate, "sequence on-update");
        if (!killed) Complete();
        return;
    }
    for (;;) {
        float inLoop = local - static_cast<float>(loop) * duration;
        if (inLoop < duration) {
            if (RenderTimeline(inLoop)) Call(onUpdate, "sequence on-update");
            return;
        }
        if (!RenderTimeline(duration)) return;
        if (loops >= 0 && loop + 1 >= loops) {
            Call(onUpdate, "sequence on-update");
            if (!killed) Complete();
            return;
        }
        ++loop;
        RewindEntries();
        if (killed) return;
    }
}

bool TweenCore::RenderTimeline(float local) {
    // One long step may pass several starts and ends: visit them in time order, so that what is
    // due earlier (a callback, the end of one tween) runs before what is due later.
    for (;;) {
        float next = local;
        for (const SequenceEntry& entry : entries) {
            if (entry.done) continue;
            if (entry.start > cursor && entry.start < next) next = entry.start;
            if (entry.child) {
                float end = entry.start + entry.child->Span();
                if (end > cursor && end < next) next = end;
            }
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
        if (child.began) child.Drive(ApplyStartStep, 0.0f);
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
        began = true;
        if (!RenderTimeline(duration)) return;
        Call(onUpdate, "sequence on-update");
        if (!killed) Complete();
        return;
    }
    if (!began) {
        began = true;
        if (!Drive(BeginStep, 0.0f)) return;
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
    if (!Drive(endsBackward ? ApplyStartStep : ApplyEndStep, 1.0f)) return;
    Call(onUpdate, "tween on-update");
    if (!killed) Complete();
}

void TweenCore::Complete() {
    completed = true;
    Call(onComplete, kind == Kind::Sequence ? "sequence on-complete" : "tween on-complete");
}

bool TweenCore::Drive(void (*step)(TweenDriver&, float), float eased) {
    if (!driver) return !killed;
    try {
        step(*driver, eased);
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
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    liveness = nullptr;
    driver.reset();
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
