/*
 * Builds a sequence's timeline by editing the entries, duration and lastStart of its pooled core.
 * Append and Join take their start time from those fields, then share Add with Insert; callbacks
 * go through AddCallback in the same way. These edits pass through Editable, whereas SetLoops
 * writes to the core directly. TweenCore walks the finished entries when the sequence plays.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace eng {

detail::TweenCore* Sequence::Editable(const char* operation) const {
    detail::TweenCore* core = Core();
    if (!core) return nullptr;
    // A sequence waiting out its delay has a moving position while began is still false, so both
    // are tested.
    if (core->began || core->position > 0.0f) {
        LogError("Sequence::{0} ignored: the sequence has already started", operation);
        return nullptr;
    }
    return core;
}

void Sequence::Add(float at, Tween tween, const char* operation) {
    detail::TweenCore* sequence = Editable(operation);
    if (!sequence) return;
    detail::TweenCore* child = tween.Core();
    if (!child || tween._manager != _manager) {
        LogError("Sequence::{0} ignored: the tween is not active in this sequence's manager", operation);
        return;
    }
    // Adoption comes before the edits, so a refusal leaves the timeline as it was.
    if (!_manager->Adopt(*sequence, *child, operation)) return;
    at = std::max(at, 0.0f);
    auto& entries = sequence->entries;
    // upper_bound lands behind equal starts, keeping ties in the order added. RenderEntries stops
    // at the first entry that starts too late, so this order must hold.
    auto it = std::upper_bound(entries.begin(), entries.end(), at,
                               [](float t, const detail::SequenceEntry& e) { return t < e.start; });
    entries.insert(it, detail::SequenceEntry{at, at + child->Span(), child, false, {}});
    // With a length of 2, inserting at 1.5 a tween of span 2.5 makes the length 4; a Join then
    // starts at 1.5, an Append at 4.
    sequence->duration = std::max(sequence->duration, at + child->Span());
    sequence->lastStart = at;
}

void Sequence::AddCallback(float at, TweenCallback fn, const char* operation) {
    detail::TweenCore* sequence = Editable(operation);
    if (!sequence) return;
    at = std::max(at, 0.0f);
    auto& entries = sequence->entries;
    auto it = std::upper_bound(entries.begin(), entries.end(), at,
                               [](float t, const detail::SequenceEntry& e) { return t < e.start; });
    entries.insert(it, detail::SequenceEntry{at, at, nullptr, false, std::move(fn)});
    sequence->duration = std::max(sequence->duration, at);
    sequence->lastStart = at;
}

Sequence& Sequence::Append(Tween tween) {
    if (detail::TweenCore* core = Core()) Add(core->duration, tween, "Append");
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (detail::TweenCore* core = Core()) Add(core->lastStart, tween, "Join");
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    Add(at, tween, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (detail::TweenCore* core = Editable("AppendInterval")) {
        // The gap becomes the last item: a following Join starts where it begins, an Append where
        // it ends.
        core->lastStart = core->duration;
        core->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (detail::TweenCore* core = Editable("PrependInterval")) {
        seconds = std::max(seconds, 0.0f);
        // An equal shift keeps the entries sorted, so none has to be reinserted.
        for (detail::SequenceEntry& entry : core->entries) {
            entry.start += seconds;
            entry.end += seconds;
        }
        core->duration += seconds;
        core->lastStart += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback fn) {
    if (detail::TweenCore* core = Core()) AddCallback(core->duration, std::move(fn), "AppendCallback");
    return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback fn) {
    AddCallback(at, std::move(fn), "InsertCallback");
    return *this;
}

Sequence& Sequence::SetLoops(int count) {
    // Any negative count becomes -1 and 0 becomes 1.
    if (detail::TweenCore* core = Core()) core->loops = count < 0 ? -1 : std::max(count, 1);
    return *this;
}

}  // namespace eng
