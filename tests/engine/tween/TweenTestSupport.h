#pragma once

#include "engine/tween/TweenManager.h"

#include <glm/vec3.hpp>

#include <functional>

namespace tweentest {

inline std::function<float()> Get(const float& v) {
    return [&v] { return v; };
}
inline std::function<void(float)> Set(float& v) {
    return [&v](float x) { v = x; };
}
inline std::function<glm::vec3()> Get(const glm::vec3& v) {
    return [&v] { return v; };
}
inline std::function<void(glm::vec3)> Set(glm::vec3& v) {
    return [&v](glm::vec3 x) { v = x; };
}

// A float tween of `v` with a linear ease, so that values at steps are easy to state.
inline eng::Tween Linear(eng::TweenManager& m, float& v, float end, float duration) {
    return m.To(Get(v), Set(v), end, duration).SetEase(eng::Ease::Linear);
}

}  // namespace tweentest
