#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

namespace {

// A tap's raycast over a stage's worth of colliders (barrels, chests, body parts), half of them
// on another layer.
void BM_RaycastNearest(benchmark::State& state) {
    eng::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* o = engine.CreateObject("c");
        o->transform().SetPosition({static_cast<float>(i % 10) - 5.0f, 0.0f, 5.0f + static_cast<float>(i / 10)});
        o->layer = i % 2;
        if (i % 3 == 0)
            o->AddComponent<eng::BoxCollider>();
        else
            o->AddComponent<eng::SphereCollider>();
    }
    eng::RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::Physics::Raycast({0.2f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit,
                                                       eng::Physics::INFINITE_DISTANCE, 1 << 1));
    }
}
BENCHMARK(BM_RaycastNearest)->Arg(50)->Arg(500);

// One physics step of a few enemies' flung ragdoll parts.
void BM_PhysicsStep(benchmark::State& state) {
    eng::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        auto* b = engine.CreateObject("part")->AddComponent<eng::Rigidbody>();
        b->transform().SetPosition({0.0f, 1.0f, 0.0f});
        b->AddForce({0.0f, 5.0f, 3.0f}, eng::ForceMode::Impulse);
        b->AddTorque({0.3f, -0.5f, 0.9f}, eng::ForceMode::Impulse);
    }
    for (auto _ : state) eng::Physics::Simulate(0.02f);
}
BENCHMARK(BM_PhysicsStep)->Arg(60);

// One navigation update of a stage's enemies and the hero walking.
void BM_AgentsUpdate(benchmark::State& state) {
    eng::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        auto* a = engine.CreateObject("agent")->AddComponent<eng::NavMeshAgent>();
        a->SetDestination({1000.0f, 0.0f, static_cast<float>(i)});
    }
    for (auto _ : state) eng::NavMeshAgent::UpdateAll(1.0f / 60.0f);
}
BENCHMARK(BM_AgentsUpdate)->Arg(16);

}  // namespace
