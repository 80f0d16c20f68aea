#include "engine/animation/AnimatorRuntime.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One frame of a stage's worth of characters: eight runtimes sharing one controller, each
// attacking now and then, at the game's 1/60 s step.
void BM_AnimatorFrame(benchmark::State& state) {
    auto controller = eng::AnimatorControllerAsset::FromJson(nlohmann::ordered_json::parse(R"({
        "defaultState": "Idle",
        "states": [
            { "name": "Idle", "length": 1.2, "loop": true },
            { "name": "Attack", "length": 0.6, "exitTo": "Idle",
              "events": [ { "time": 0.3, "name": "OnHitEvent" }, { "time": 0.55, "name": "OnAttackAnimationEndEvent" } ] }
        ],
        "transitions": [ { "trigger": "AttackTrigger", "to": "Attack" } ] })"));
    std::vector<eng::AnimatorRuntime> runtimes(8, eng::AnimatorRuntime(controller));
    int delivered = 0;
    const eng::AnimatorRuntime::EventSink sink = [&](const std::string&) { ++delivered; };
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0)
            for (auto& r : runtimes) r.SetTrigger("AttackTrigger");
        for (auto& r : runtimes) r.Update(1.0f / 60.0f, sink);
    }
    benchmark::DoNotOptimize(delivered);
}
BENCHMARK(BM_AnimatorFrame);

}  // namespace
