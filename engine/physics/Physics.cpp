#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

namespace {

// Enabled members register themselves, so a step or a raycast never walks inactive objects.
struct World {
    PhysicsSettings settings;
    std::vector<Collider*> colliders;
    // The enabled bodies the step integrates, in the order they were enabled: the moving ones,
    // and one made kinematic since the last step, whose owed forces that step drops. Kinematic
    // bodies owe nothing otherwise, so the step leaves them out.
    std::vector<Rigidbody*> moving;
    std::uint64_t enabledCount = 0;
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
    for (Rigidbody* b : w.moving) b->Integrate(dt, w.settings);
    std::erase_if(w.moving, [](Rigidbody* b) {
        if (!b->_isKinematic) return false;
        b->_stepped = false;
        return true;
    });
    for (Joint* j : w.joints) j->Hold();
}

void Physics::Add(Collider* c) { AddUnique(TheWorld().colliders, c); }
void Physics::Remove(Collider* c) { Erase(TheWorld().colliders, c); }
void Physics::Add(Rigidbody* b) {
    if (b->_enabledOrder) return;
    b->_enabledOrder = ++TheWorld().enabledCount;
    if (!b->_isKinematic) Moves(b);
}

void Physics::Moves(Rigidbody* b) {
    if (b->_stepped || !b->_enabledOrder) return;
    std::vector<Rigidbody*>& moving = TheWorld().moving;
    const auto at = std::lower_bound(moving.begin(), moving.end(), b, [](const Rigidbody* x, const Rigidbody* y) {
        return x->_enabledOrder < y->_enabledOrder;
    });
    moving.insert(at, b);
    b->_stepped = true;
}

void Physics::Remove(Rigidbody* b) {
    if (b->_stepped) Erase(TheWorld().moving, b);
    b->_stepped = false;
    b->_enabledOrder = 0;
}
void Physics::Add(Joint* j) { AddUnique(TheWorld().joints, j); }
void Physics::Remove(Joint* j) { Erase(TheWorld().joints, j); }

}  // namespace eng
