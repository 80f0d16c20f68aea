#include "engine/tween/TweenManager.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

// Counts heap allocations, to show that stepping running tweens allocates nothing.

namespace {

// Steps the manager once per iteration after a first step; reports heap allocations per update and
// the time per tween and update.
void MeasureUpdates(benchmark::State& state, eng::TweenManager& manager, int tweens) {
    const float dt = 1.0f / 60.0f;
    manager.Update(dt, dt);  // first steps read the start values
    const long before = AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        manager.Update(dt, dt);
        ++frames;
    }
    state.counters["allocations_per_update"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
    state.SetItemsProcessed(state.iterations() * tweens);
    state.counters["time_per_tween"] = benchmark::Counter(
        static_cast<double>(tweens), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Endless value tweens, a path and a looping sequence, as in a busy battle screen.
void BM_TweenUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::TweenManager manager;
    manager.SetCapacity(count * 2 + 8, count + 8);
    std::vector<glm::vec3> positions(static_cast<size_t>(count) * 3, glm::vec3(0.0f));
    for (int i = 0; i < count; ++i) {
        glm::vec3& a = positions[static_cast<size_t>(i) * 3];
        glm::vec3& b = positions[static_cast<size_t>(i) * 3 + 1];
        glm::vec3& c = positions[static_cast<size_t>(i) * 3 + 2];
        manager.To<glm::vec3>([&a] { return a; }, [&a](glm::vec3 v) { a = v; }, glm::vec3(1.0f), 0.5f)
            .SetLoops(-1, eng::LoopType::Yoyo);
        manager.Path([&b] { return b; }, [&b](glm::vec3 v) { b = v; }, {{1.0f, 2.0f, 0.0f}, {2.0f, 0.0f, 1.0f}}, 0.75f)
            .SetLoops(-1);
        eng::Sequence s = manager.NewSequence();
        s.Append(manager.Punch([&c] { return c; }, [&c](glm::vec3 v) { c = v; }, glm::vec3(0.5f), 0.25f, 1, 1.0f))
            .AppendInterval(0.1f)
            .AppendCallback([] {})
            .SetLoops(-1);
    }
    // The punch in its sequence counts once, the sequence not.
    MeasureUpdates(state, manager, count * 3);
}
BENCHMARK(BM_TweenUpdate)->Arg(10)->Arg(100)->Arg(500);

// Plain value tweens, half floats and half vectors, with the default ease: the cost of a tween's
// own step (advance the time, ease, compute the value, call the setter) and of nothing else.
void BM_TweenValueUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::TweenManager manager;
    manager.SetCapacity(count + 8, 8);
    std::vector<float> floats(static_cast<size_t>(count), 0.0f);
    std::vector<glm::vec3> vectors(static_cast<size_t>(count), glm::vec3(0.0f));
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            float& f = floats[static_cast<size_t>(i)];
            manager.To<float>([&f] { return f; }, [&f](float v) { f = v; }, 1.0f, 0.5f).SetLoops(-1);
        } else {
            glm::vec3& v = vectors[static_cast<size_t>(i)];
            manager.To<glm::vec3>([&v] { return v; }, [&v](glm::vec3 x) { v = x; }, glm::vec3(1.0f), 0.5f)
                .SetLoops(-1);
        }
    }
    MeasureUpdates(state, manager, count);
    benchmark::DoNotOptimize(floats.data());
    benchmark::DoNotOptimize(vectors.data());
}
BENCHMARK(BM_TweenValueUpdate)->Arg(100)->Arg(1000);

}  // namespace
