#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <list>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace eng {
class Template;
}

// Keeps reusable copies of one template (arrows, floating damage numbers), so that objects that
// appear and vanish often are not made and destroyed each time. Copies are plain template copies
// without injection. Get activates the copy it hands out, Release deactivates it; the pool never
// shrinks, and only Dispose destroys copies. Membership tests are constant time, free copies are
// reused first in, first out, and a copy is re-parented, activated or moved among its siblings
// only when it is not already where it must be. Once the pool has grown to what its users need,
// taking and releasing copies allocates nothing.
class ComponentPoolFactory : public eng::Component {
public:
    // The serialized fields.
    struct Settings {
        eng::Template* prefab = nullptr;        // copied; not owned
        int count = 0;                          // copies made on creation
        eng::Transform* content = nullptr;      // parent of copies in use
        eng::Transform* poolStorage = nullptr;  // parent of free copies; may be none (they stay put)
    };

    ComponentPoolFactory() = default;
    explicit ComponentPoolFactory(const Settings& settings) : _settings(settings) {}

    eng::Transform* Content() const { return _settings.content; }
    // Copies taken and not yet released.
    int CountInstances() const { return static_cast<int>(_instances.size()); }

    // A copy's component of kind T (eng::Transform for the copy's transform), now in use and
    // standing at child position CountInstances() of Content.
    template <typename T>
    T* Get() {
        return Get<T>(CountInstances());
    }
    // As Get, placing the copy at child position sublingIndex. None when no copy could be made,
    // or when the copy lacks T: that copy goes back to the end of the free queue.
    template <typename T>
    T* Get(int sublingIndex);
    // Takes back a copy handed out by this pool; anything else, or a second release, does nothing.
    template <typename T>
    void Release(T* component) {
        if (component) ReleaseObject(component->gameObject());
    }

    void ReleaseAllInstances();
    // Every copy in use goes to the front of the free queue as it is: not hidden, not moved.
    void PutInstancesToPool();
    void HideUnusedInstances();
    // Destroys every copy (at the end of the frame).
    void Dispose();

    // Makes the configured number of copies and frees them, unless copies are in use already.
    void OnCreate() override;

private:
    using Copy = eng::Ref<eng::SceneObject>;
    using InstanceIndex = std::unordered_map<const eng::SceneObject*, std::list<Copy>::iterator>;

    // Free copies, first in first out, in one vector whose consumed front is dropped only when
    // its room runs out, so that cycling copies through it allocates nothing.
    class FreeQueue {
    public:
        bool empty() const { return _head == _items.size(); }
        Copy& front() { return _items[_head]; }
        void pop_front();
        void push_back(Copy copy);
        // The free copies in queue order.
        Copy* begin() { return _items.data() + _head; }
        Copy* end() { return _items.data() + _items.size(); }
        void clear();

    private:
        std::vector<Copy> _items;
        std::size_t _head = 0;  // the first entry still queued
    };

    template <typename T>
    static T* ComponentOf(eng::SceneObject* copy) {
        if constexpr (std::is_same_v<T, eng::Transform>)
            return &copy->transform();
        else
            return copy->GetComponent<T>();
    }

    // The first free copy, or a new one (made set) when none is free; none when none could be made.
    eng::SceneObject* TakeFree(bool& made);
    void PutInUse(eng::SceneObject* copy, bool made, int sublingIndex);
    // Hides the copy, moves it to the storage root and appends it to the free queue.
    void Free(eng::SceneObject* copy);
    void ReleaseObject(eng::SceneObject* copy);
    void LogMissingComponent(const eng::SceneObject* copy) const;

    Settings _settings;
    // In use, in the order taken; the index finds a copy's entry in constant time. Entries whose
    // copy was destroyed elsewhere read as none and are dropped when met.
    std::list<Copy> _instances;
    InstanceIndex _instanceIndex;
    // Entries of released copies, kept for the next ones taken.
    std::list<Copy> _spareInstances;
    std::vector<InstanceIndex::node_type> _spareIndexEntries;
    FreeQueue _pool;
};

template <typename T>
T* ComponentPoolFactory::Get(int sublingIndex) {
    bool made = false;
    eng::SceneObject* copy = TakeFree(made);
    if (!copy) return nullptr;
    T* component = ComponentOf<T>(copy);
    if (!component) {
        LogMissingComponent(copy);
        Free(copy);
        return nullptr;
    }
    PutInUse(copy, made, sublingIndex);
    return component;
}
