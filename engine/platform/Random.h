#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <random>

namespace eng {

// The game's seedable random generator. It maps std::mt19937's raw 32-bit output to ranges itself
// (the standard distributions differ between libraries), so a seed replays the same values on
// every build. Each call below draws a documented number of raw values in a fixed order.
class Random {
public:
    // The seed of a generator made without one, including the process-wide default.
    static constexpr std::uint32_t DEFAULT_SEED = 0;

    explicit Random(std::uint32_t seed = DEFAULT_SEED);

    void Seed(std::uint32_t seed);

    // a <= b: an integer in [a, b), or a when a == b.
    // a > b: an integer in (b, a], so the bound given second is still the excluded one.
    // Unbiased; draws one raw value, more only when it must reject one.
    int Range(int a, int b);
    // A float in [min(a, b), max(a, b)], both ends included; one raw value.
    float Range(float a, float b);
    // A float in [0, 1], both ends included; one raw value.
    float Value();
    // A point in the unit ball, uniformly: repeated draws of (x, y, z) in [-1, 1] until one falls
    // inside.
    glm::vec3 InsideUnitSphere();
    // A point on the unit sphere, uniformly: a point inside (away from the centre) scaled to length 1.
    glm::vec3 OnUnitSphere();
    // A point in the unit disc, uniformly: (x, y) drawn like InsideUnitSphere.
    glm::vec2 InsideUnitCircle();

private:
    std::mt19937 _engine;
};

// The generator the game draws from: the one set by SetCurrentRandom, else a process-wide one
// seeded with Random::DEFAULT_SEED.
Random& Rng();
// Makes random (not owned; must outlive its use) the current generator; nullptr restores the
// process-wide one.
void SetCurrentRandom(Random* random);

}  // namespace eng
