#pragma once

#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenValue.h"

#include <cstddef>
#include <span>
#include <vector>

namespace eng::detail {

// Room a tween keeps for its driver, the object that moves one tweened value. Every driver is
// made in its tween's room, so that starting a tween allocates nothing; the room must be free
// (its last driver ended). Drivers keep their setter and the values a step reads first, so that a
// step touches the room's first cache line only.
struct alignas(64) DriverRoom {
    unsigned char bytes[256];
};

// What a tween does with its driver. Getters and setters are the caller's; they may throw (the
// core catches). A table per kind of driver, picked when the tween is made: a step makes one call
// through it, straight into the driver's own arithmetic.
struct DriverOps {
    // Sets the value for an eased progress (0 = start, 1 = end; may leave [0, 1] for overshooting eases).
    void (*apply)(DriverRoom& room, float eased);
    // Reads the start value; called once, when the tween's delay ends.
    void (*begin)(DriverRoom& room);
    void (*applyStart)(DriverRoom& room);
    // Sets the exact final value, free of rounding in the curve.
    void (*applyEnd)(DriverRoom& room);
    // Ends the driver: its destructor runs, the room stays with its tween.
    void (*destroy)(DriverRoom& room) noexcept;
};

template <TweenValue T>
const DriverOps* MakeValueDriver(DriverRoom& room, TweenGetter<T> getter, TweenSetter<T> setter, T end);

// Swings from the start value toward start + punch and back, `vibrato` oscillations per second, each
// swing weaker; elasticity (0..1) scales the swings past the start value. Ends at the start value.
const DriverOps* MakePunchDriver(DriverRoom& room, TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                 glm::vec3 punch, float duration, int vibrato, float elasticity);

// Moves in a straight line to `end` while hopping `jumps` times, each hop `power` high along +y.
const DriverOps* MakeJumpDriver(DriverRoom& room, TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                glm::vec3 end, float power, int jumps);

// Catmull-Rom curve from the start value through `points`, at constant speed; each segment is
// measured with `resolution` subdivisions.
const DriverOps* MakePathDriver(DriverRoom& room, TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                std::vector<glm::vec3> points, int resolution);
// As above; the points are copied into lists kept from finished paths.
const DriverOps* MakePathDriver(DriverRoom& room, TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                std::span<const glm::vec3> points, int resolution);

}  // namespace eng::detail
