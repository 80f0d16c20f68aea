#include "System/ComponentPoolFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <iterator>

void ComponentPoolFactory::OnCreate() {
    if (!_instances.empty()) return;
    for (int i = 0; i < _settings.count; ++i) Get<eng::Transform>();
    ReleaseAllInstances();
}

eng::SceneObject* ComponentPoolFactory::TakeFree(bool& made) {
    // A copy destroyed by someone else cannot be handed out again.
    while (!_pool.empty() && !_pool.front()) _pool.pop_front();
    made = _pool.empty();
    if (made) return eng::Engine::Current().Instantiate(_settings.prefab, nullptr);
    eng::SceneObject* copy = _pool.front().Get();
    _pool.pop_front();
    return copy;
}

void ComponentPoolFactory::PutInUse(eng::SceneObject* copy, bool made, int sublingIndex) {
    eng::Transform& t = copy->transform();
    if (made || (_settings.poolStorage && _settings.poolStorage != _settings.content))
        t.SetParent(_settings.content, false);
    _instanceIndex[copy] = _instances.insert(_instances.end(), Copy(copy));
    if (!copy->activeSelf()) copy->SetActive(true);
    if (t.GetSiblingIndex() != sublingIndex) t.SetSiblingIndex(sublingIndex);
}

void ComponentPoolFactory::Free(eng::SceneObject* copy) {
    copy->SetActive(false);
    if (_settings.poolStorage) copy->transform().SetParent(_settings.poolStorage, false);
    _pool.emplace_back(copy);
}

void ComponentPoolFactory::ReleaseObject(eng::SceneObject* copy) {
    auto found = _instanceIndex.find(copy);
    if (found == _instanceIndex.end()) return;
    auto entry = found->second;
    // A destroyed copy's address may have been reused by an unrelated object.
    bool live = entry->Get() == copy;
    _instances.erase(entry);
    _instanceIndex.erase(found);
    if (live) Free(copy);
}

void ComponentPoolFactory::ReleaseAllInstances() {
    std::list<Copy> inUse;
    inUse.swap(_instances);
    _instanceIndex.clear();
    for (Copy& copy : inUse)
        if (eng::SceneObject* o = copy.Get()) Free(o);
}

void ComponentPoolFactory::PutInstancesToPool() {
    std::deque<Copy> pool(std::make_move_iterator(_instances.begin()), std::make_move_iterator(_instances.end()));
    for (Copy& copy : _pool) pool.push_back(copy);
    _pool.swap(pool);
    _instances.clear();
    _instanceIndex.clear();
}

void ComponentPoolFactory::HideUnusedInstances() {
    for (Copy& copy : _pool)
        if (eng::SceneObject* o = copy.Get()) o->SetActive(false);
}

void ComponentPoolFactory::Dispose() {
    ReleaseAllInstances();
    for (Copy& copy : _pool)
        if (eng::SceneObject* o = copy.Get()) eng::Engine::Current().Destroy(o);
    _pool.clear();
}

void ComponentPoolFactory::LogMissingComponent(const eng::SceneObject* copy) const {
    eng::LogError("Pooled copy {0} lacks the requested component", copy->name);
}
