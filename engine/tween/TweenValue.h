#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <concepts>

namespace eng {

// The value types a tween can drive: floats, vectors, colours (vec4) and rotations (slerped).
template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

// How a looping tween starts its next loop: from its start value again, or back from its end.
enum class LoopType { Restart = 0, Yoyo = 1 };

const char* ToString(LoopType type);

}  // namespace eng
