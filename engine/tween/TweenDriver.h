#pragma once

#include "engine/tween/TweenValue.h"

#include <functional>
#include <memory>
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

template <TweenValue T>
std::unique_ptr<TweenDriver> MakeValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end);

// Swings from the start value toward start + punch and back, `vibrato` oscillations per second, each
// swing weaker; elasticity (0..1) scales the swings past the start value. Ends at the start value.
std::unique_ptr<TweenDriver> MakePunchDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                             glm::vec3 punch, float duration, int vibrato, float elasticity);

// Moves in a straight line to `end` while hopping `jumps` times, each hop `power` high along +y.
std::unique_ptr<TweenDriver> MakeJumpDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                            glm::vec3 end, float power, int jumps);

// Catmull-Rom curve from the start value through `points`, at constant speed; each segment is
// measured with `resolution` subdivisions.
std::unique_ptr<TweenDriver> MakePathDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                            std::vector<glm::vec3> points, int resolution);

}  // namespace eng::detail
