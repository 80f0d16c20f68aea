#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <map>

namespace eng {

namespace {
std::vector<Animator*>& Live() {
    static std::vector<Animator*> live;
    return live;
}
std::shared_ptr<const AnimatorControllerAsset> LoadShared(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const AnimatorControllerAsset>> cache;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    auto asset = AnimatorControllerAsset::Load(path);
    if (asset) cache[path] = asset;
    return asset;
}
int g_installKey;
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorControllerAsset> controller) {
    _runtime.Rebind(std::move(controller));
}

void Animator::OnCreate() {
    Engine::Current().InstallOnce(&g_installKey, [](Engine& e) {
        e.AddFrameHook(FramePhase::Animation, [] { UpdateAll(GameTime().deltaTime); });
    });
    if (!_runtime.Controller() && !controllerPath.empty()) {
        auto asset = LoadShared(controllerPath);
        if (!asset) LogError("Animator controller {0} not found.", controllerPath);
        _runtime.Rebind(asset);
    }
}

void Animator::OnEnable() { Live().push_back(this); }

void Animator::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Animator::UpdateAll(float dt) {
    // Event handlers may disable or destroy animators: walk a snapshot and re-check each.
    static std::vector<Ref<Animator>> snapshot;
    snapshot.clear();
    for (Animator* a : Live()) snapshot.emplace_back(a);
    for (auto& ref : snapshot)
        if (Animator* a = ref.Get(); a && a->isActiveAndEnabled()) a->Advance(dt);
}

void Animator::Advance(float dt) {
    _runtime.Update(dt, [this](const std::string& name) {
        for (auto& c : gameObject()->components()) {
            if (c->IsDestroyed()) continue;
            if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get())) r->OnAnimationEvent(name);
        }
    });
}

}  // namespace eng
