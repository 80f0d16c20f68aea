#pragma once

#include "engine/core/InlineFunction.h"

namespace eng {

// A tween's on-update, on-complete or delayed call. Room for a capture of two weak handles, a
// pointer and a std::function, so that the callbacks of blows and shots allocate nothing.
using TweenCallback = InlineFunction<void(), 80>;

// A tweened value's getter and setter, and a liveness check. Room for a few pointers (or a
// std::function), so that starting a tween allocates nothing and a step calls the lambda directly.
template <typename T>
using TweenGetter = InlineFunction<T(), 32>;
template <typename T>
using TweenSetter = InlineFunction<void(T), 32>;
using TweenCheck = InlineFunction<bool(), 32>;

}  // namespace eng
