#pragma once

#include "engine/core/InlineFunction.h"

namespace eng {

// A tween's on-update, on-complete or delayed call. Room for a capture of two weak handles, a
// pointer and a std::function, so that the callbacks of blows and shots allocate nothing.
using TweenCallback = InlineFunction<void(), 80>;

}  // namespace eng
