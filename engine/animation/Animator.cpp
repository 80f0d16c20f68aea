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
    // Event handlers may disable or destroy animators: walk a snapshot and re-check each. A
    // destroyed one's memory lasts until the end of the frame.
    static std::vector<Animator*> snapshot;
    snapshot.assign(Live().begin(), Live().end());
    for (Animator* a : snapshot)
        if (a->isActiveAndEnabled()) a->Advance(dt);
}

void Animator::Advance(float dt) {
    _runtime.Update(dt, [this](const std::string& name) {
        // An object's components are only ever appended to (the destroyed stay listed until the
        // object goes), so its receivers change only when the count does.
        const auto& components = gameObject()->components();
        if (components.size() != _receiversSeen) {
            _receivers.clear();
            for (const auto& c : components)
                if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get())) _receivers.emplace_back(c.get(), r);
            _receiversSeen = components.size();
        }
        // Those added by a receiver hear the next event; those destroyed by one hear no more.
        const size_t count = _receivers.size();
        for (size_t i = 0; i < count && i < _receivers.size(); ++i) {
            auto [component, receiver] = _receivers[i];
            if (!component->IsDestroyed()) receiver->OnAnimationEvent(name);
        }
    });
}

}  // namespace eng
