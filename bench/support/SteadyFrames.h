#pragma once

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

// Runs `warmupFrames` frames (so that every pool has grown to what it needs), then measures
// one frame per iteration: time, heap allocations per frame and the share of frames that
// allocated nothing.
template <typename Scene>
void MeasureSteadyFrames(benchmark::State& state, Scene& scene, int warmupFrames) {
    for (int i = 0; i < warmupFrames; ++i) scene.Frame();
    const long before = AllocationCount();
    long frames = 0;
    long quietFrames = 0;
    for (auto _ : state) {
        const long start = AllocationCount();
        scene.Frame();
        if (AllocationCount() == start) ++quietFrames;
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
    state.counters["allocation_free_frames"] = static_cast<double>(quietFrames) / static_cast<double>(frames);
    state.SetLabel("time per frame");
}
