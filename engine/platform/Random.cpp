/*
 * Turns raw mt19937 outputs into integers, floats and points, and holds the pointer to the current
 * generator. Every result comes from one engine, so the order and number of draws decide all later
 * values. The sphere and disc methods draw through the float Range; Rng falls back to a built-in
 * generator when none is set.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr double RAW_MAX = 4294967295.0;  // 2^32 - 1, mt19937's largest output

Random* g_current = nullptr;

}  // namespace

Random::Random(std::uint32_t seed) : _engine(seed) {}

void Random::Seed(std::uint32_t seed) { _engine.seed(seed); }

int Random::Range(int a, int b) {
    // Returns without drawing, so equal bounds leave the sequence untouched; a span of zero would
    // also make the remainders below undefined.
    if (a == b) return a;
    const std::uint64_t span = a < b ? static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a)
                                     : static_cast<std::uint64_t>(static_cast<std::int64_t>(a) - b);
    // Reject the top values that would make some remainders more likely than others.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    // With a span of 3, 2^32 % 3 is 1, so the limit is 4294967295 and just that one raw value is
    // redrawn. Range(5, 2) then gives 5, 4 or 3.
    std::uint64_t raw = 0;
    do {
        raw = _engine();
    } while (raw >= limit);
    const auto offset = static_cast<std::int64_t>(raw % span);
    return static_cast<int>(a < b ? a + offset : a - offset);
}

float Random::Range(float a, float b) {
    const double t = static_cast<double>(_engine()) / RAW_MAX;
    const auto value = static_cast<float>(a + (static_cast<double>(b) - a) * t);
    // Rounding to float can land just outside the bounds; the clamp also accepts them in either
    // order.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

float Random::Value() { return static_cast<float>(static_cast<double>(_engine()) / RAW_MAX); }

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p = InsideUnitSphere();
        const float sqr = p.x * p.x + p.y * p.y + p.z * p.z;
        // Too close to the centre, the direction would be mostly rounding.
        if (sqr > 1e-6f) return p / std::sqrt(sqr);
    }
}

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Random& Rng() {
    static Random fallback;
    return g_current ? *g_current : fallback;
}

void SetCurrentRandom(Random* random) { g_current = random; }

}  // namespace eng
