#include "engine/input/InputDevice.h"

#include <benchmark/benchmark.h>

// A script that feeds five pointer events per frame, more than a frame takes: the backlog grows
// with the script, and the time per event must stay flat as it does.

namespace {

void BM_InputBacklog(benchmark::State& state) {
    const auto frames = static_cast<int>(state.range(0));
    for (auto _ : state) {
        eng::InputDevice device;
        for (int f = 0; f < frames; ++f) {
            device.PointerDown(930.0f, 1060.0f);
            device.PointerMove(931.0f, 1061.0f);
            device.PointerUp(931.0f, 1061.0f);
            device.PointerDown(10.0f, 10.0f);
            device.PointerUp(10.0f, 10.0f);
            device.Sample();
        }
        while (device.QueuedEventCount() > 0) device.Sample();
        benchmark::DoNotOptimize(device.GetMouseButton(0));
    }
    state.SetItemsProcessed(state.iterations() * frames * 5);
}
BENCHMARK(BM_InputBacklog)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
