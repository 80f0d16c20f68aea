#include "engine/tween/TweenDriver.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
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

class PathDriver final : public TweenDriver {
public:
    PathDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, std::vector<glm::vec3> points,
               int resolution)
        : _getter(std::move(getter)), _setter(std::move(setter)), _points(std::move(points)), _resolution(resolution) {
        // Reserved here so that starting the tween, later, allocates nothing.
        _waypoints.reserve(_points.size() + 1);
        _lengths.reserve(_points.size() * static_cast<size_t>(_resolution) + 1);
    }

    void Begin() override {
        _start = _getter();
        _waypoints.clear();
        _waypoints.push_back(_start);
        // A repeated point would make a zero-length segment that still bends the curve backwards.
        for (const glm::vec3& p : _points)
            if (glm::distance(p, _waypoints.back()) > 1e-5f) _waypoints.push_back(p);
        MeasureCurve();
    }

    void ApplyStart() override { _setter(_start); }
    void ApplyEnd() override { _setter(_points.empty() ? _start : _points.back()); }

    void Apply(float eased) override {
        if (_waypoints.size() < 2 || _lengths.back() <= 0.0f) {
            _setter(_waypoints.front());
            return;
        }
        float distance = std::clamp(eased, 0.0f, 1.0f) * _lengths.back();
        auto it = std::lower_bound(_lengths.begin() + 1, _lengths.end(), distance);
        if (it == _lengths.end()) --it;
        size_t k = static_cast<size_t>(it - _lengths.begin());
        size_t j = k - 1;
        float span = _lengths[k] - _lengths[j];
        float f = span > 0.0f ? (distance - _lengths[j]) / span : 0.0f;
        size_t res = static_cast<size_t>(_resolution);
        size_t segment = j / res;
        float u = (static_cast<float>(j % res) + f) / static_cast<float>(res);
        _setter(CurvePoint(segment, u));
    }

private:
    // Cumulative length at each subdivision point of the curve.
    void MeasureCurve() {
        _lengths.clear();
        _lengths.push_back(0.0f);
        glm::vec3 previous = _waypoints.front();
        for (size_t segment = 0; segment + 1 < _waypoints.size(); ++segment) {
            for (int i = 1; i <= _resolution; ++i) {
                glm::vec3 p = CurvePoint(segment, static_cast<float>(i) / static_cast<float>(_resolution));
                _lengths.push_back(_lengths.back() + glm::distance(previous, p));
                previous = p;
            }
        }
    }

    // Uniform Catmull-Rom between waypoints `segment` and `segment + 1`; the curve's ends are
    // extended by mirroring the neighbouring waypoint.
    glm::vec3 CurvePoint(size_t segment, float u) const {
        const glm::vec3& p1 = _waypoints[segment];
        const glm::vec3& p2 = _waypoints[segment + 1];
        glm::vec3 p0 = segment > 0 ? _waypoints[segment - 1] : 2.0f * p1 - p2;
        glm::vec3 p3 = segment + 2 < _waypoints.size() ? _waypoints[segment + 2] : 2.0f * p2 - p1;
        float u2 = u * u;
        float u3 = u2 * u;
        return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                       (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
    }

    std::function<glm::vec3()> _getter;
    std::function<void(glm::vec3)> _setter;
    std::vector<glm::vec3> _points;
    int _resolution;
    glm::vec3 _start{};
    std::vector<glm::vec3> _waypoints;
    std::vector<float> _lengths;
};

}  // namespace

template <TweenValue T>
std::unique_ptr<TweenDriver> MakeValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end) {
    return std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end);
}

template std::unique_ptr<TweenDriver> MakeValueDriver<float>(std::function<float()>, std::function<void(float)>, float);
template std::unique_ptr<TweenDriver> MakeValueDriver<glm::vec2>(std::function<glm::vec2()>,
                                                                 std::function<void(glm::vec2)>, glm::vec2);
template std::unique_ptr<TweenDriver> MakeValueDriver<glm::vec3>(std::function<glm::vec3()>,
                                                                 std::function<void(glm::vec3)>, glm::vec3);
template std::unique_ptr<TweenDriver> MakeValueDriver<glm::vec4>(std::function<glm::vec4()>,
                                                                 std::function<void(glm::vec4)>, glm::vec4);
template std::unique_ptr<TweenDriver> MakeValueDriver<glm::quat>(std::function<glm::quat()>,
                                                                 std::function<void(glm::quat)>, glm::quat);

std::unique_ptr<TweenDriver> MakePunchDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                             glm::vec3 punch, float duration, int vibrato, float elasticity) {
    // Two swings (out and back) at least; `vibrato` full oscillations, two swings each, per second.
    int swings = std::max(2, static_cast<int>(2.0f * static_cast<float>(std::max(vibrato, 0)) * duration));
    return std::make_unique<PunchDriver>(std::move(getter), std::move(setter), punch, swings,
                                         std::clamp(elasticity, 0.0f, 1.0f));
}

std::unique_ptr<TweenDriver> MakeJumpDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                            glm::vec3 end, float power, int jumps) {
    return std::make_unique<JumpDriver>(std::move(getter), std::move(setter), end, power, std::max(jumps, 1));
}

std::unique_ptr<TweenDriver> MakePathDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                            std::vector<glm::vec3> points, int resolution) {
    return std::make_unique<PathDriver>(std::move(getter), std::move(setter), std::move(points),
                                        std::max(resolution, 1));
}

}  // namespace eng::detail
