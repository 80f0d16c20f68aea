#include "engine/tween/TweenDriver.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <numbers>

namespace eng::detail {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
template <typename V>
V Lerp(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }

// Each driver keeps first what a step reads: the setter, then the values.

template <TweenValue T>
struct ValueDriver {
    ValueDriver(TweenGetter<T> g, TweenSetter<T> s, T e) : setter(std::move(s)), end(e), getter(std::move(g)) {}

    void Begin() { start = getter(); }
    void Apply(float eased) { setter(Lerp(start, end, eased)); }
    void ApplyStart() { setter(start); }
    void ApplyEnd() { setter(end); }

    TweenSetter<T> setter;
    T start{};
    T end;
    TweenGetter<T> getter;
};

struct PunchDriver {
    PunchDriver(TweenGetter<glm::vec3> g, TweenSetter<glm::vec3> s, glm::vec3 p, int n, float e)
        : setter(std::move(s)), punch(p), swings(n), elasticity(e), getter(std::move(g)) {}

    void Begin() { start = getter(); }
    void ApplyStart() { setter(start); }
    void ApplyEnd() { setter(start); }

    void Apply(float eased) {
        float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(swings);
        int k = std::min(static_cast<int>(x), swings - 1);
        float u = x - static_cast<float>(k);
        // Smooth between turning points, so the value rests for an instant at each extreme.
        float s = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u);
        if (k != swing) {
            // A swing lasts many steps: its two turning points are worked out once.
            swing = k;
            from = TurningPoint(k);
            to = TurningPoint(k + 1);
        }
        float strength = Lerp(from, to, s);
        setter(start + punch * strength);
    }

    // Signed strength at the k-th turning point: 0 at both ends, decaying linearly in between,
    // odd points toward the punch, even ones back past the start scaled by elasticity.
    float TurningPoint(int k) const {
        if (k <= 0 || k >= swings) return 0.0f;
        float decay = 1.0f - static_cast<float>(k - 1) / static_cast<float>(swings - 1);
        return (k % 2 == 1) ? decay : -decay * elasticity;
    }

    TweenSetter<glm::vec3> setter;
    glm::vec3 start{};
    glm::vec3 punch;
    int swings;
    float elasticity;
    int swing = -1;  // the swing whose turning points `from` and `to` are
    float from = 0.0f;
    float to = 0.0f;
    TweenGetter<glm::vec3> getter;
};

struct JumpDriver {
    JumpDriver(TweenGetter<glm::vec3> g, TweenSetter<glm::vec3> s, glm::vec3 e, float p, int n)
        : setter(std::move(s)), end(e), power(p), jumps(n), getter(std::move(g)) {}

    void Begin() { start = getter(); }
    void ApplyStart() { setter(start); }
    void ApplyEnd() { setter(end); }

    void Apply(float eased) {
        glm::vec3 p = Lerp(start, end, eased);
        float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps);
        float f = hops - std::floor(hops);
        p.y += power * 4.0f * f * (1.0f - f);
        setter(p);
    }

    TweenSetter<glm::vec3> setter;
    glm::vec3 start{};
    glm::vec3 end;
    float power;
    int jumps;
    TweenGetter<glm::vec3> getter;
};

// The terms of one segment's uniform Catmull-Rom polynomial, worked out once when the path starts.
struct CurveSegment {
    glm::vec3 a, b, c, d;
};

// The point lists of finished paths, kept for the next ones: an arrow flies on every shot.
struct PathLists {
    std::vector<glm::vec3> points;
    std::vector<glm::vec3> waypoints;
    std::vector<float> lengths;
    std::vector<CurveSegment> segments;
};

std::vector<PathLists>& SparePathLists() {
    // Never freed: drivers may still end while statics are destroyed.
    static auto* spare = new std::vector<PathLists>();
    return *spare;
}

PathLists TakePathLists() {
    std::vector<PathLists>& spare = SparePathLists();
    if (spare.empty()) return {};
    PathLists lists = std::move(spare.back());
    spare.pop_back();
    return lists;
}

void GiveBackPathLists(PathLists&& lists) noexcept {
    lists.points.clear();
    lists.waypoints.clear();
    lists.lengths.clear();
    lists.segments.clear();
    try {
        SparePathLists().push_back(std::move(lists));
    } catch (...) {
        // Out of memory: the lists are simply freed.
    }
}

struct PathDriver {
    PathDriver(TweenGetter<glm::vec3> g, TweenSetter<glm::vec3> s, PathLists l, int r)
        : setter(std::move(s)), resolution(r), lists(std::move(l)), getter(std::move(g)) {
        // Reserved here so that starting the tween, later, allocates nothing.
        lists.waypoints.reserve(lists.points.size() + 1);
        lists.segments.reserve(lists.points.size());
        lists.lengths.reserve(lists.points.size() * static_cast<size_t>(resolution) + 1);
    }
    PathDriver(const PathDriver&) = delete;
    PathDriver& operator=(const PathDriver&) = delete;
    ~PathDriver() { GiveBackPathLists(std::move(lists)); }

    void Begin() {
        start = getter();
        lists.waypoints.clear();
        lists.waypoints.push_back(start);
        // A repeated point would make a zero-length segment that still bends the curve backwards.
        for (const glm::vec3& p : lists.points)
            if (glm::distance(p, lists.waypoints.back()) > 1e-5f) lists.waypoints.push_back(p);
        FitSegments();
        MeasureCurve();
        near = 1;
    }

    void ApplyStart() { setter(start); }
    void ApplyEnd() { setter(lists.points.empty() ? start : lists.points.back()); }

    void Apply(float eased) {
        const std::vector<float>& lengths = lists.lengths;
        if (lists.waypoints.size() < 2 || lengths.back() <= 0.0f) {
            setter(lists.waypoints.front());
            return;
        }
        float distance = std::clamp(eased, 0.0f, 1.0f) * lengths.back();
        size_t k = FirstNotBelow(distance);
        size_t j = k - 1;
        float span = lengths[k] - lengths[j];
        float f = span > 0.0f ? (distance - lengths[j]) / span : 0.0f;
        // Narrow: a wide division costs more than the rest of the step.
        auto point = static_cast<uint32_t>(j);
        auto res = static_cast<uint32_t>(resolution);
        size_t segment = point / res;
        float u = (static_cast<float>(point % res) + f) / static_cast<float>(resolution);
        setter(CurvePoint(segment, u));
    }

    // The first subdivision point (from 1) whose cumulative length reaches `distance`, the last one
    // when none does. Walked from the previous step's answer: a step moves a little along the curve.
    size_t FirstNotBelow(float distance) {
        const std::vector<float>& lengths = lists.lengths;
        const size_t last = lengths.size() - 1;
        size_t k = std::clamp(near, size_t{1}, last);
        if (lengths[k] >= distance) {
            while (k > 1 && lengths[k - 1] >= distance) --k;
        } else {
            while (k < last && lengths[k] < distance) ++k;
        }
        near = k;
        return k;
    }

    // Uniform Catmull-Rom between waypoints `segment` and `segment + 1`; the curve's ends are
    // extended by mirroring the neighbouring waypoint.
    void FitSegments() {
        const std::vector<glm::vec3>& w = lists.waypoints;
        lists.segments.clear();
        for (size_t segment = 0; segment + 1 < w.size(); ++segment) {
            const glm::vec3& p1 = w[segment];
            const glm::vec3& p2 = w[segment + 1];
            glm::vec3 p0 = segment > 0 ? w[segment - 1] : 2.0f * p1 - p2;
            glm::vec3 p3 = segment + 2 < w.size() ? w[segment + 2] : 2.0f * p2 - p1;
            lists.segments.push_back(CurveSegment{2.0f * p1, p2 - p0, 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3,
                                                  3.0f * p1 - p0 - 3.0f * p2 + p3});
        }
    }

    glm::vec3 CurvePoint(size_t segment, float u) const {
        const CurveSegment& s = lists.segments[segment];
        float u2 = u * u;
        float u3 = u2 * u;
        return 0.5f * (s.a + s.b * u + s.c * u2 + s.d * u3);
    }

    // Cumulative length at each subdivision point of the curve.
    void MeasureCurve() {
        lists.lengths.clear();
        lists.lengths.push_back(0.0f);
        glm::vec3 previous = lists.waypoints.front();
        for (size_t segment = 0; segment < lists.segments.size(); ++segment) {
            for (int i = 1; i <= resolution; ++i) {
                glm::vec3 p = CurvePoint(segment, static_cast<float>(i) / static_cast<float>(resolution));
                lists.lengths.push_back(lists.lengths.back() + glm::distance(previous, p));
                previous = p;
            }
        }
    }

    TweenSetter<glm::vec3> setter;
    int resolution;
    size_t near = 1;  // the previous step's subdivision point
    PathLists lists;  // the points given, the curve's waypoints, segments and measured lengths
    glm::vec3 start{};
    TweenGetter<glm::vec3> getter;
};

template <typename Driver>
struct OpsOf {
    static Driver& Get(DriverRoom& room) { return *std::launder(reinterpret_cast<Driver*>(room.bytes)); }
    static void Apply(DriverRoom& room, float eased) { Get(room).Apply(eased); }
    static void Begin(DriverRoom& room) { Get(room).Begin(); }
    static void ApplyStart(DriverRoom& room) { Get(room).ApplyStart(); }
    static void ApplyEnd(DriverRoom& room) { Get(room).ApplyEnd(); }
    static void Destroy(DriverRoom& room) noexcept { Get(room).~Driver(); }
    static constexpr DriverOps ops{&Apply, &Begin, &ApplyStart, &ApplyEnd, &Destroy};
};

template <typename Driver, typename... Args>
const DriverOps* Emplace(DriverRoom& room, Args&&... args) {
    static_assert(sizeof(Driver) <= sizeof(room.bytes) && alignof(Driver) <= alignof(DriverRoom),
                  "every driver must fit in a tween's room");
    ::new (static_cast<void*>(room.bytes)) Driver(std::forward<Args>(args)...);
    return &OpsOf<Driver>::ops;
}

}  // namespace

template <TweenValue T>
const DriverOps* MakeValueDriver(DriverRoom& room, TweenGetter<T> getter, TweenSetter<T> setter, T end) {
    return Emplace<ValueDriver<T>>(room, std::move(getter), std::move(setter), end);
}

template const DriverOps* MakeValueDriver<float>(DriverRoom&, TweenGetter<float>, TweenSetter<float>, float);
template const DriverOps* MakeValueDriver<glm::vec2>(DriverRoom&, TweenGetter<glm::vec2>, TweenSetter<glm::vec2>,
                                                     glm::vec2);
template const DriverOps* MakeValueDriver<glm::vec3>(DriverRoom&, TweenGetter<glm::vec3>, TweenSetter<glm::vec3>,
                                                     glm::vec3);
template const DriverOps* MakeValueDriver<glm::vec4>(DriverRoom&, TweenGetter<glm::vec4>, TweenSetter<glm::vec4>,
                                                     glm::vec4);
template const DriverOps* MakeValueDriver<glm::quat>(DriverRoom&, TweenGetter<glm::quat>, TweenSetter<glm::quat>,
                                                     glm::quat);

const DriverOps* MakePunchDriver(DriverRoom& room, TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                 glm::vec3 punch, float duration, int vibrato, float elasticity) {
    // Two swings (out and back) at least; `vibrato` full oscillations, two swings each, per second.
    int swings = std::max(2, static_cast<int>(2.0f * static_cast<float>(std::max(vibrato, 0)) * duration));
    return Emplace<PunchDriver>(room, std::move(getter), std::move(setter), punch, swings,
                                std::clamp(elasticity, 0.0f, 1.0f));
}

const DriverOps* MakeJumpDriver(DriverRoom& room, TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                glm::vec3 end, float power, int jumps) {
    return Emplace<JumpDriver>(room, std::move(getter), std::move(setter), end, power, std::max(jumps, 1));
}

const DriverOps* MakePathDriver(DriverRoom& room, TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                std::vector<glm::vec3> points, int resolution) {
    PathLists lists = TakePathLists();
    lists.points = std::move(points);
    return Emplace<PathDriver>(room, std::move(getter), std::move(setter), std::move(lists), std::max(resolution, 1));
}

const DriverOps* MakePathDriver(DriverRoom& room, TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                std::span<const glm::vec3> points, int resolution) {
    PathLists lists = TakePathLists();
    lists.points.assign(points.begin(), points.end());
    return Emplace<PathDriver>(room, std::move(getter), std::move(setter), std::move(lists), std::max(resolution, 1));
}

}  // namespace eng::detail
