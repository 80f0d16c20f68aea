#include "engine/tween/TweenDriver.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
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

template <TweenValue T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    void Begin() override { _start = _getter(); }
    void Apply(float eased) override { _setter(Lerp(_start, _end, eased)); }
    void ApplyStart() override { _setter(_start); }
    void ApplyEnd() override { _setter(_end); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
};

class PunchDriver final : public TweenDriver {
public:
    PunchDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 punch, int swings,
                float elasticity)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _punch(punch),
          _swings(swings),
          _elasticity(elasticity) {}

    void Begin() override { _start = _getter(); }
    void ApplyStart() override { _setter(_start); }
    void ApplyEnd() override { _setter(_start); }

    void Apply(float eased) override {
        float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(_swings);
        int k = std::min(static_cast<int>(x), _swings - 1);
        float u = x - static_cast<float>(k);
        // Smooth between turning points, so the value rests for an instant at each extreme.
        float s = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u);
        float strength = Lerp(TurningPoint(k), TurningPoint(k + 1), s);
        _setter(_start + _punch * strength);
    }

private:
    // Signed strength at the k-th turning point: 0 at both ends, decaying linearly in between,
    // odd points toward the punch, even ones back past the start scaled by elasticity.
    float TurningPoint(int k) const {
        if (k <= 0 || k >= _swings) return 0.0f;
        float decay = 1.0f - static_cast<float>(k - 1) / static_cast<float>(_swings - 1);
        return (k % 2 == 1) ? decay : -decay * _elasticity;
    }

    std::function<glm::vec3()> _getter;
    std::function<void(glm::vec3)> _setter;
    glm::vec3 _punch;
    int _swings;
    float _elasticity;
    glm::vec3 _start{};
};

class JumpDriver final : public TweenDriver {
public:
    JumpDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end, float power,
               int jumps)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _power(power), _jumps(jumps) {}

    void Begin() override { _start = _getter(); }
    void ApplyStart() override { _setter(_start); }
    void ApplyEnd() override { _setter(_end); }

    void Apply(float eased) override {
        glm::vec3 p = Lerp(_start, _end, eased);
        float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(_jumps);
        float f = hops - std::floor(hops);
        p.y += _power * 4.0f * f * (1.0f - f);
        _setter(p);
    }

private:
    std::function<glm::vec3()> _getter;
    std::function<void(glm::vec3)> _setter;
    glm::vec3 _end;
    float _power;
    int _jumps;
    glm::vec3 _start{};
};

// The point lists of finished paths, kept for the next ones: an arrow flies on every shot.
struct PathLists {
    std::vector<glm::vec3> points;
    std::vector<glm::vec3> waypoints;
    std::vector<float> lengths;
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
    try {
        SparePathLists().push_back(std::move(lists));
    } catch (...) {
        // Out of memory: the lists are simply freed.
    }
}

class PathDriver final : public TweenDriver {
public:
    PathDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, PathLists lists,
               int resolution)
        : _getter(std::move(getter)), _setter(std::move(setter)), _lists(std::move(lists)), _resolution(resolution) {
        // Reserved here so that starting the tween, later, allocates nothing.
        _lists.waypoints.reserve(_lists.points.size() + 1);
        _lists.lengths.reserve(_lists.points.size() * static_cast<size_t>(_resolution) + 1);
    }
    ~PathDriver() override { GiveBackPathLists(std::move(_lists)); }

    void Begin() override {
        _start = _getter();
        _lists.waypoints.clear();
        _lists.waypoints.push_back(_start);
        // A repeated point would make a zero-length segment that still bends the curve backwards.
        for (const glm::vec3& p : _lists.points)
            if (glm::distance(p, _lists.waypoints.back()) > 1e-5f) _lists.waypoints.push_back(p);
        MeasureCurve();
    }

    void ApplyStart() override { _setter(_start); }
    void ApplyEnd() override { _setter(_lists.points.empty() ? _start : _lists.points.back()); }

    void Apply(float eased) override {
        if (_lists.waypoints.size() < 2 || _lists.lengths.back() <= 0.0f) {
            _setter(_lists.waypoints.front());
            return;
        }
        float distance = std::clamp(eased, 0.0f, 1.0f) * _lists.lengths.back();
        auto it = std::lower_bound(_lists.lengths.begin() + 1, _lists.lengths.end(), distance);
        if (it == _lists.lengths.end()) --it;
        size_t k = static_cast<size_t>(it - _lists.lengths.begin());
        size_t j = k - 1;
        float span = _lists.lengths[k] - _lists.lengths[j];
        float f = span > 0.0f ? (distance - _lists.lengths[j]) / span : 0.0f;
        size_t res = static_cast<size_t>(_resolution);
        size_t segment = j / res;
        float u = (static_cast<float>(j % res) + f) / static_cast<float>(res);
        _setter(CurvePoint(segment, u));
    }

private:
    // Cumulative length at each subdivision point of the curve.
    void MeasureCurve() {
        _lists.lengths.clear();
        _lists.lengths.push_back(0.0f);
        glm::vec3 previous = _lists.waypoints.front();
        for (size_t segment = 0; segment + 1 < _lists.waypoints.size(); ++segment) {
            for (int i = 1; i <= _resolution; ++i) {
                glm::vec3 p = CurvePoint(segment, static_cast<float>(i) / static_cast<float>(_resolution));
                _lists.lengths.push_back(_lists.lengths.back() + glm::distance(previous, p));
                previous = p;
            }
        }
    }

    // Uniform Catmull-Rom between waypoints `segment` and `segment + 1`; the curve's ends are
    // extended by mirroring the neighbouring waypoint.
    glm::vec3 CurvePoint(size_t segment, float u) const {
        const glm::vec3& p1 = _lists.waypoints[segment];
        const glm::vec3& p2 = _lists.waypoints[segment + 1];
        glm::vec3 p0 = segment > 0 ? _lists.waypoints[segment - 1] : 2.0f * p1 - p2;
        glm::vec3 p3 = segment + 2 < _lists.waypoints.size() ? _lists.waypoints[segment + 2] : 2.0f * p2 - p1;
        float u2 = u * u;
        float u3 = u2 * u;
        return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                       (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
    }

    std::function<glm::vec3()> _getter;
    std::function<void(glm::vec3)> _setter;
    PathLists _lists;  // the points given, the curve's waypoints and its measured lengths
    int _resolution;
    glm::vec3 _start{};
};

template <typename Driver, typename... Args>
DriverPtr Emplace(DriverRoom& room, Args&&... args) {
    static_assert(sizeof(Driver) <= sizeof(room.bytes) && alignof(Driver) <= alignof(DriverRoom),
                  "every driver must fit in a tween's room");
    return DriverPtr(::new (static_cast<void*>(room.bytes)) Driver(std::forward<Args>(args)...));
}

}  // namespace

template <TweenValue T>
DriverPtr MakeValueDriver(DriverRoom& room, std::function<T()> getter, std::function<void(T)> setter, T end) {
    return Emplace<ValueDriver<T>>(room, std::move(getter), std::move(setter), end);
}

template DriverPtr MakeValueDriver<float>(DriverRoom&, std::function<float()>, std::function<void(float)>, float);
template DriverPtr MakeValueDriver<glm::vec2>(DriverRoom&, std::function<glm::vec2()>, std::function<void(glm::vec2)>,
                                              glm::vec2);
template DriverPtr MakeValueDriver<glm::vec3>(DriverRoom&, std::function<glm::vec3()>, std::function<void(glm::vec3)>,
                                              glm::vec3);
template DriverPtr MakeValueDriver<glm::vec4>(DriverRoom&, std::function<glm::vec4()>, std::function<void(glm::vec4)>,
                                              glm::vec4);
template DriverPtr MakeValueDriver<glm::quat>(DriverRoom&, std::function<glm::quat()>, std::function<void(glm::quat)>,
                                              glm::quat);

DriverPtr MakePunchDriver(DriverRoom& room, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                          glm::vec3 punch, float duration, int vibrato, float elasticity) {
    // Two swings (out and back) at least; `vibrato` full oscillations, two swings each, per second.
    int swings = std::max(2, static_cast<int>(2.0f * static_cast<float>(std::max(vibrato, 0)) * duration));
    return Emplace<PunchDriver>(room, std::move(getter), std::move(setter), punch, swings,
                                std::clamp(elasticity, 0.0f, 1.0f));
}

DriverPtr MakeJumpDriver(DriverRoom& room, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         glm::vec3 end, float power, int jumps) {
    return Emplace<JumpDriver>(room, std::move(getter), std::move(setter), end, power, std::max(jumps, 1));
}

DriverPtr MakePathDriver(DriverRoom& room, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         std::vector<glm::vec3> points, int resolution) {
    PathLists lists = TakePathLists();
    lists.points = std::move(points);
    return Emplace<PathDriver>(room, std::move(getter), std::move(setter), std::move(lists), std::max(resolution, 1));
}

DriverPtr MakePathDriver(DriverRoom& room, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         std::span<const glm::vec3> points, int resolution) {
    PathLists lists = TakePathLists();
    lists.points.assign(points.begin(), points.end());
    return Emplace<PathDriver>(room, std::move(getter), std::move(setter), std::move(lists), std::max(resolution, 1));
}

}  // namespace eng::detail
