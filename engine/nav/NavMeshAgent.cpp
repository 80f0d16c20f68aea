/*
 * Walks agents in a straight line over x and z, leaving their height alone. Enabling an agent puts
 * it on a shared list, and a hook in the navigation phase moves the whole list by the frame's
 * delta time. Setting a destination only records it, so movement begins with the next walk of the
 * list. Each step starts from the transform's current position, and the path stays set after
 * arrival until the agent is disabled.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
std::vector<NavMeshAgent*>& Live() {
    static std::vector<NavMeshAgent*> live;
    return live;
}
int g_installKey;
// Closer than this to the stopping point counts as there: float residue never creeps the agent.
constexpr float ARRIVE_EPSILON = 1e-4f;

glm::vec3 Horizontal(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
}  // namespace

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!isActiveAndEnabled()) {
        Log::Error("SetDestination can only be called on an active agent.");
        return false;
    }
    _destination = target;
    _hasPath = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    return _hasPath ? Magnitude(Horizontal(_destination - transform().position())) : 0.0f;
}

void NavMeshAgent::OnEnable() {
    Engine::Current().InstallOnce(&g_installKey, [](Engine& e) {
        e.AddFrameHook(FramePhase::Navigation, [] { UpdateAll(GameTime().deltaTime); });
    });
    Live().push_back(this);
}

void NavMeshAgent::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    _hasPath = false;
    _velocity = glm::vec3(0.0f);
}

void NavMeshAgent::UpdateAll(float dt) {
    // Moving a transform runs no callbacks, so the list cannot change during the walk.
    for (NavMeshAgent* agent : Live()) agent->Move(dt);
}

void NavMeshAgent::Move(float dt) {
    _velocity = glm::vec3(0.0f);
    if (!_hasPath || isStopped || dt <= 0.0f || speed <= 0.0f || !isActiveAndEnabled()) return;
    Transform& t = transform();
    const glm::vec3 position = t.position();
    const glm::vec3 toTarget = Horizontal(_destination - position);
    const float distance = Magnitude(toTarget);
    // Negative when the agent already stands inside the stopping distance; it then stays put
    // instead of backing away.
    const float travel = distance - stoppingDistance;
    if (travel <= ARRIVE_EPSILON) return;

    const glm::vec3 direction = toTarget / distance;
    const float step = std::min(speed * dt, travel);
    if (step < travel) {
        t.SetPosition(position + direction * step);
    } else {
        // Land on the stopping point itself, measured from the destination.
        const glm::vec3 stop = _destination - direction * stoppingDistance;
        t.SetPosition({stop.x, position.y, stop.z});
    }
    // Uses the step really taken, so the last one reads slower: 0.1 units left at dt 0.1 gives 1
    // unit per second, even with speed 3.5.
    _velocity = direction * (step / dt);
    if (updateRotation) t.SetRotation(RotateTowards(t.rotation(), LookRotation(direction), angularSpeed * dt));
}

}  // namespace eng
