#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

// Enabled members register themselves, so a step or a raycast never walks inactive objects.
struct World {
    PhysicsSettings settings;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Joint*> joints;
};

World g_world;
int g_installKey;

// The world belongs to the running engine: a new engine starts from a fresh one.
World& TheWorld() {
    if (Engine::HasCurrent())
        Engine::Current().InstallOnce(&g_installKey, [](Engine& e) {
            g_world = World{};
            e.AddFrameHook(FramePhase::Physics, [] { Physics::Simulate(GameTime().fixedDeltaTime); });
        });
    return g_world;
}

template <typename T>
void AddUnique(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <typename T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

PhysicsSettings& Physics::Settings() { return TheWorld().settings; }

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    const glm::vec3 dir = Normalized(direction);
    if (dir == glm::vec3(0.0f) || !(maxDistance >= 0.0f)) return false;
    const unsigned mask = static_cast<unsigned>(layerMask);
    bool found = false;
    float nearest = maxDistance;
    for (Collider* c : TheWorld().colliders) {
        if (!c->isActiveAndEnabled()) continue;  // e.g. moved under an inactive parent
        const int layer = c->gameObject()->layer;
        if (layer < 0 || layer >= Layers::MAX_LAYERS || !((mask >> layer) & 1u)) continue;
        RaycastHit candidate;
        if (!c->Raycast(origin, dir, nearest, candidate)) continue;
        if (found && candidate.distance >= nearest) continue;
        hit = candidate;
        nearest = candidate.distance;
        found = true;
    }
    return found;
}

void Physics::Simulate(float dt) {
    if (dt <= 0.0f) return;
    World& w = TheWorld();
    for (Joint* j : w.joints) j->Anchor();
    for (Rigidbody* b : w.bodies) b->Integrate(dt, w.settings);
    for (Joint* j : w.joints) j->Hold();
}

void Physics::Add(Collider* c) { AddUnique(TheWorld().colliders, c); }
void Physics::Remove(Collider* c) { Erase(TheWorld().colliders, c); }
void Physics::Add(Rigidbody* b) { AddUnique(TheWorld().bodies, b); }
void Physics::Remove(Rigidbody* b) { Erase(TheWorld().bodies, b); }
void Physics::Add(Joint* j) { AddUnique(TheWorld().joints, j); }
void Physics::Remove(Joint* j) { Erase(TheWorld().joints, j); }

}  // namespace eng
