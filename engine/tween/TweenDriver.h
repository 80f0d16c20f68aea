#pragma once

#include "engine/tween/TweenValue.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace eng::detail {

// Moves one tweened value. Getters and setters are the caller's; they may throw (the core catches).
class TweenDriver {
public:
    virtual ~TweenDriver() = default;

    // Reads the start value; called once, when the tween's delay ends.
    virtual void Begin() = 0;
    // Sets the value for an eased progress (0 = start, 1 = end; may leave [0, 1] for overshooting eases).
    virtual void Apply(float eased) = 0;
    virtual void ApplyStart() = 0;
    // Sets the exact final value, free of rounding in the curve.
    virtual void ApplyEnd() = 0;
};

// Room a tween keeps for its driver. Every driver is made in its tween's room, so that starting
// a tween allocates nothing; the room must be free (its last driver ended).
struct DriverRoom {
    alignas(std::max_align_t) unsigned char bytes[192];
};
// Ends a driver made in a room: its destructor runs, the room stays with its tween.
struct DriverDeleter {
    void operator()(TweenDriver* driver) const noexcept { driver->~TweenDriver(); }
};
using DriverPtr = std::unique_ptr<TweenDriver, DriverDeleter>;

template <TweenValue T>
DriverPtr MakeValueDriver(DriverRoom& room, std::function<T()> getter, std::function<void(T)> setter, T end);

// Swings from the start value toward start + punch and back, `vibrato` oscillations per second, each
// swing weaker; elasticity (0..1) scales the swings past the start value. Ends at the start value.
DriverPtr MakePunchDriver(DriverRoom& room, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                          glm::vec3 punch, float duration, int vibrato, float elasticity);

// Moves in a straight line to `end` while hopping `jumps` times, each hop `power` high along +y.
DriverPtr MakeJumpDriver(DriverRoom& room, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         glm::vec3 end, float power, int jumps);

// Catmull-Rom curve from the start value through `points`, at constant speed; each segment is
// measured with `resolution` subdivisions.
DriverPtr MakePathDriver(DriverRoom& room, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         std::vector<glm::vec3> points, int resolution);
// As above; the points are copied into lists kept from finished paths.
DriverPtr MakePathDriver(DriverRoom& room, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         std::span<const glm::vec3> points, int resolution);

}  // namespace eng::detail
