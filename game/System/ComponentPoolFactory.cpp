/*
 * Moves copies between a free queue and an in-use list. Taking a copy goes through TakeFree, which
 * finds or makes one, and PutInUse, which records, parents and shows it; ReleaseObject undoes the
 * record and Free queues the copy again. The hash index points into the in-use list, so the two
 * must change together. List and index nodes of released copies are set aside and refilled later,
 * which spares allocations.
 */
#include "System/ComponentPoolFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <iterator>
#include <utility>

void ComponentPoolFactory::FreeQueue::pop_front() {
    // The queue must not be empty, or the head would pass the end. Only the head moves; taking the
    // last entry clears the vector, which keeps its room.
    if (++_head == _items.size()) clear();
}

void ComponentPoolFactory::FreeQueue::push_back(Copy copy) {
    // Consumed entries are dropped only when the vector would have to grow. With room for 4, 4
    // entries and the head at 3, the one still queued moves to the front and the new copy fits.
    if (_head > 0 && _items.size() == _items.capacity()) {
        _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(_head));
        _head = 0;
    }
    _items.push_back(copy);
}

void ComponentPoolFactory::FreeQueue::clear() {
    _items.clear();
    _head = 0;
}

void ComponentPoolFactory::OnCreate() {
    if (!_instances.empty()) return;
    // All are taken before any is released; releasing each in turn would hand the same copy out
    // again.
    for (int i = 0; i < _settings.count; ++i) Get<eng::Transform>();
    ReleaseAllInstances();
}

eng::SceneObject* ComponentPoolFactory::TakeFree(bool& made) {
    // A copy destroyed by someone else cannot be handed out again.
    while (!_pool.empty() && !_pool.front()) _pool.pop_front();
    made = _pool.empty();
    if (made) return eng::Engine::Current().Instantiate(_settings.prefab, nullptr);
    // Read the pointer before the pop, which may clear the queue and this reference with it.
    eng::SceneObject* copy = _pool.front().Get();
    _pool.pop_front();
    return copy;
}

void ComponentPoolFactory::PutInUse(eng::SceneObject* copy, bool made, int sublingIndex) {
    eng::Transform& t = copy->transform();
    // Without a separate storage root, free copies stay under content, so only a new copy or one
    // back from storage needs a parent.
    if (made || (_settings.poolStorage && _settings.poolStorage != _settings.content))
        t.SetParent(_settings.content, false);
    std::list<Copy>::iterator entry;
    if (_spareInstances.empty()) {
        entry = _instances.insert(_instances.end(), Copy(copy));
    } else {
        // Splicing moves the node without allocating and puts it last, which keeps the list in the
        // order taken.
        _instances.splice(_instances.end(), _spareInstances, _spareInstances.begin());
        entry = std::prev(_instances.end());
        *entry = Copy(copy);
    }
    if (_spareIndexEntries.empty()) {
        _instanceIndex[copy] = entry;
    } else {
        InstanceIndex::node_type node = std::move(_spareIndexEntries.back());
        _spareIndexEntries.pop_back();
        node.key() = copy;
        node.mapped() = entry;
        auto inserted = _instanceIndex.insert(std::move(node));
        // Insertion fails when the index still holds this address, as it can after a copy was
        // destroyed elsewhere. The old index entry is then pointed at the new list entry, and the
        // node goes back to the spares.
        if (!inserted.inserted) {
            inserted.position->second = entry;
            _spareIndexEntries.push_back(std::move(inserted.node));
        }
    }
    if (!copy->activeSelf()) copy->SetActive(true);
    if (t.GetSiblingIndex() != sublingIndex) t.SetSiblingIndex(sublingIndex);
}

void ComponentPoolFactory::Free(eng::SceneObject* copy) {
    copy->SetActive(false);
    if (_settings.poolStorage) copy->transform().SetParent(_settings.poolStorage, false);
    _pool.push_back(Copy(copy));
}

void ComponentPoolFactory::ReleaseObject(eng::SceneObject* copy) {
    auto found = _instanceIndex.find(copy);
    // A release removes the index entry, so a second one ends here, as does a foreign object.
    if (found == _instanceIndex.end()) return;
    auto entry = found->second;
    // A destroyed copy's address may have been reused by an unrelated object.
    bool live = entry->Get() == copy;
    *entry = Copy();
    _spareInstances.splice(_spareInstances.end(), _instances, entry);
    _spareIndexEntries.push_back(_instanceIndex.extract(found));
    if (live) Free(copy);
}

void ComponentPoolFactory::ReleaseAllInstances() {
    // List and index are emptied before any copy is hidden, so a release triggered by the hiding
    // finds nothing and cannot queue a copy twice.
    std::list<Copy> inUse;
    inUse.swap(_instances);
    while (!_instanceIndex.empty()) _spareIndexEntries.push_back(_instanceIndex.extract(_instanceIndex.begin()));
    for (Copy& copy : inUse)
        if (eng::SceneObject* o = copy.Get()) Free(o);
    // Their entries serve the copies taken next: the copies made on creation make room for them too.
    for (Copy& copy : inUse) copy = Copy();
    _spareInstances.splice(_spareInstances.end(), inUse);
}

void ComponentPoolFactory::PutInstancesToPool() {
    FreeQueue pool;
    for (Copy& copy : _instances) pool.push_back(copy);
    for (Copy& copy : _pool) pool.push_back(copy);
    std::swap(_pool, pool);
    // These nodes are freed, not set aside, so the next copies taken may allocate again.
    _instances.clear();
    _instanceIndex.clear();
}

// Called after PutInstancesToPool and a new round of Get, this hides the copies that were not
// taken again.
void ComponentPoolFactory::HideUnusedInstances() {
    for (Copy& copy : _pool)
        if (eng::SceneObject* o = copy.Get()) o->SetActive(false);
}

void ComponentPoolFactory::Dispose() {
    // Releasing first brings the live copies into the queue, so one loop destroys them all.
    ReleaseAllInstances();
    for (Copy& copy : _pool)
        if (eng::SceneObject* o = copy.Get()) eng::Engine::Current().Destroy(o);
    _pool.clear();
}

void ComponentPoolFactory::LogMissingComponent(const eng::SceneObject* copy) const {
    eng::LogError("Pooled copy {0} lacks the requested component", copy->name);
}
