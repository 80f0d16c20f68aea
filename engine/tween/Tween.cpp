/*
 * Implements the handle side of tweens: calls resolve the handle to its pooled core, then change
 * that core or pass the work to the manager. The core is looked up afresh each time and not kept,
 * since its slot may have been reused. When the lookup yields null, setters do nothing and queries
 * return a neutral value.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace eng {

const char* ToString(LoopType type) {
    switch (type) {
        case LoopType::Restart:
            return "Restart";
        case LoopType::Yoyo:
            return "Yoyo";
    }
    return "Restart";
}

// TweenCore::Release raises the generation, so a handle made with generation 7 no longer matches
// once its slot is at 8.
detail::TweenCore* TweenHandle::Core() const { return _manager ? _manager->Resolve(_slot, _generation) : nullptr; }

bool TweenHandle::IsActive() const { return Core() != nullptr; }

void TweenHandle::Kill(bool complete) {
    if (detail::TweenCore* core = Core()) _manager->KillOne(*core, complete);
}

float TweenHandle::Duration() const {
    detail::TweenCore* core = Core();
    return core ? core->duration : 0.0f;
}

void TweenHandle::ApplyDelay(float seconds) {
    if (detail::TweenCore* core = Core()) core->delay = std::max(seconds, 0.0f);
}

void TweenHandle::ApplyUpdate(bool unscaled) {
    if (detail::TweenCore* core = Core()) core->unscaled = unscaled;
}

void TweenHandle::ApplyId(const void* id) {
    // Both keys go in together because the target gets its own list node only when it differs from
    // the id.
    if (detail::TweenCore* core = Core()) _manager->SetKeys(*core, id, core->target);
}

void TweenHandle::ApplyTarget(const void* target) {
    if (detail::TweenCore* core = Core()) _manager->SetKeys(*core, core->id, target);
}

void TweenHandle::ApplyOnUpdate(TweenCallback fn) {
    // The setter also refreshes hasOnUpdate, the flag CallOnUpdate tests before calling.
    if (detail::TweenCore* core = Core()) core->SetOnUpdate(std::move(fn));
}

void TweenHandle::ApplyOnComplete(TweenCallback fn) {
    if (detail::TweenCore* core = Core()) core->onComplete = std::move(fn);
}

void TweenHandle::ApplyOnKill(TweenCallback fn) {
    if (detail::TweenCore* core = Core()) core->onKill = std::move(fn);
}

void TweenHandle::ApplyLivenessCheck(TweenCheck check) {
    if (detail::TweenCore* core = Core()) core->SetLiveness(std::move(check));
}

Tween& Tween::SetEase(Ease ease) {
    if (detail::TweenCore* core = Core()) core->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (detail::TweenCore* core = Core()) {
        // Counts of 0 and -3 become 1 and -1. A yoyo of 2 loops ends on its start value.
        core->loops = count < 0 ? -1 : std::max(count, 1);
        core->loopType = type;
    }
    return *this;
}

}  // namespace eng
