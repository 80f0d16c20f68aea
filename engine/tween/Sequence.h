#pragma once

#include "engine/tween/Tween.h"

namespace eng {

// A timeline of tweens and callbacks that plays as one tween. The tweens added to it leave the
// manager's own list: the sequence drives them, in the order of their start times (ties in the
// order added), and each reads its start value when its own turn comes. A nested tween keeps its
// ease, delay and loops (set them before adding it; endless loops play once) and follows the
// sequence's clock. Build the timeline right after creating the sequence; once the sequence has
// started, additions are refused.
class Sequence final : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    // Adds at the end of the timeline.
    Sequence& Append(Tween tween);
    // Adds at the start time of the last tween, callback or interval added.
    Sequence& Join(Tween tween);
    // Adds at `at` seconds; the timeline grows when the tween ends beyond it.
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything added so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback fn);
    Sequence& InsertCallback(float at, TweenCallback fn);
    // `count` loops, -1 for endless; each loop restarts from the beginning, every nested tween
    // back at the start value it read in the first loop.
    Sequence& SetLoops(int count);

private:
    using TweenSettings<Sequence>::TweenSettings;
    friend class TweenManager;

    void Add(float at, Tween tween, const char* operation);
    void AddCallback(float at, TweenCallback fn, const char* operation);
    detail::TweenCore* Editable(const char* operation) const;
};

}  // namespace eng
