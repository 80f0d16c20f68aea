#include "engine/core/Engine.h"
#include "engine/math/Math.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A chain of `depth` objects, each offset, turned and scaled a little from its parent, like a
// rig's bones. Returns the transforms from the root to the leaf.
std::vector<eng::Transform*> MakeChain(eng::Engine& engine, int depth) {
    std::vector<eng::Transform*> chain;
    for (int i = 0; i < depth; ++i) {
        eng::Transform& t = engine.CreateObject("bone")->transform();
        t.SetPosition({0.1f * static_cast<float>(i % 3), 0.25f, 0.05f});
        t.SetLocalEulerAngles({3.0f, 7.0f * static_cast<float>(i % 5), -2.0f});
        if (!chain.empty()) t.SetParent(chain.back(), false);
        chain.push_back(&t);
    }
    return chain;
}

// The world pose of a chain's leaf read again and again with nothing changed.
void BM_TransformLeafPose(benchmark::State& state) {
    eng::Engine engine;
    const std::vector<eng::Transform*> chain = MakeChain(engine, static_cast<int>(state.range(0)));
    const eng::Transform* leaf = chain.back();
    for (auto _ : state) {
        benchmark::DoNotOptimize(leaf->position());
        benchmark::DoNotOptimize(leaf->rotation());
        benchmark::DoNotOptimize(leaf->lossyScale());
    }
}
BENCHMARK(BM_TransformLeafPose)->Arg(16)->Arg(32);

// The leaf's world matrix (box colliders read it) with nothing changed.
void BM_TransformLeafMatrix(benchmark::State& state) {
    eng::Engine engine;
    const std::vector<eng::Transform*> chain = MakeChain(engine, static_cast<int>(state.range(0)));
    const eng::Transform* leaf = chain.back();
    for (auto _ : state) benchmark::DoNotOptimize(leaf->localToWorldMatrix());
}
BENCHMARK(BM_TransformLeafMatrix)->Arg(16)->Arg(32);

// The root turns and moves every iteration, then the leaf's world pose is read.
void BM_TransformLeafPoseAfterRootChange(benchmark::State& state) {
    eng::Engine engine;
    const std::vector<eng::Transform*> chain = MakeChain(engine, static_cast<int>(state.range(0)));
    eng::Transform* root = chain.front();
    const eng::Transform* leaf = chain.back();
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 1.0f;
        root->SetRotation(eng::Euler({0.0f, angle, 0.0f}));
        root->SetPosition({angle * 0.01f, 0.0f, 0.0f});
        benchmark::DoNotOptimize(leaf->position());
        benchmark::DoNotOptimize(leaf->rotation());
        benchmark::DoNotOptimize(leaf->lossyScale());
    }
}
BENCHMARK(BM_TransformLeafPoseAfterRootChange)->Arg(16)->Arg(32);

}  // namespace
