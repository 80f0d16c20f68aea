#pragma once

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Lifecycle.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace eng {

class SceneObject;
class Template;
class Transform;
class Component;

// A dependency-injection scope. All bindings are single instances.
//
// Field injection: a class that receives collaborators declares them in one member function
//     void Inject(eng::DiContainer& c) { _timer = c.Resolve<Timer>(); ... }
// (components override Component::Inject). The instance is registered before Inject runs, so
// cycles between services resolve.
//
// Lifecycle: Start() creates every binding that is initializable or disposable, then calls
// Initialize in binding order; End() calls Dispose in reverse binding order (once), then frees
// owned instances in reverse creation order when the container is destroyed.
class DiContainer {
public:
    explicit DiContainer(DiContainer* parent = nullptr) : _parent(parent) {}
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    template <typename T>
    class Binding;

    // Single from an existing instance (not owned).
    template <typename T>
    Binding<T>& BindInstance(T* instance);

    // Single of a type the container constructs lazily with these arguments (owned).
    // Bound also as IInitializable/IDisposable when T implements them.
    template <typename T, typename... Args>
    Binding<T>& BindNew(Args... args);

    // The instance bound to T here or in a parent scope; creates it if needed. None when unbound.
    template <typename T>
    T* Resolve();
    // As Resolve, but writes no error when unbound.
    template <typename T>
    T* TryResolve();

    // Injects fields of an object the caller made (services use Inject(DiContainer&)).
    template <typename T>
    void InjectInto(T& object);

    // Scene objects: injects every component of the tree, pre-order (inactive ones too).
    void InjectGameObject(SceneObject* root);
    // Copies a template with injection into every component before any of its callbacks run.
    SceneObject* InstantiateTemplate(Template* t, Transform* parent = nullptr);
    template <typename C>
    C* Instantiate(Template* t, Transform* parent = nullptr);

    void Start();
    void End();
    bool Started() const { return _started; }
    DiContainer* Parent() const { return _parent; }

    // The process's project scope, for code that is not injected.
    static DiContainer* Project() { return s_project; }
    static void SetProject(DiContainer* c) { s_project = c; }
    template <typename T>
    static T* ProjectResolve() {
        return s_project ? s_project->Resolve<T>() : nullptr;
    }

private:
    struct Entry {
        std::type_index type;
        std::function<void*()> get;  // returns the instance cast to exactly `type`
        IInitializable* (*asInit)(void*) = nullptr;
        IDisposable* (*asDispose)(void*) = nullptr;
    };

    Entry* Find(std::type_index type);
    void* ResolveRaw(std::type_index type, bool logMissing, const char* name);

    DiContainer* _parent;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<std::shared_ptr<void>> _bindings;
    std::vector<std::shared_ptr<void>> _owned;  // instances, in creation order
    std::vector<IInitializable*> _initializables;
    std::vector<IDisposable*> _disposables;
    bool _started = false;
    bool _ended = false;

    static inline DiContainer* s_project = nullptr;

    template <typename T>
    friend class Binding;
};

template <typename T>
class DiContainer::Binding {
public:
    // Also answer Resolve<I>() for each interface I of T.
    template <typename... Interfaces>
    Binding& AlsoAs() {
        (AddInterface<Interfaces>(), ...);
        return *this;
    }
    // Runs right after the instance is created and injected.
    Binding& OnCreated(std::function<void(DiContainer&, T&)> fn) {
        _onCreated = std::move(fn);
        return *this;
    }

    T* Get() {
        if (!_instance) {
            if (!_factory) return nullptr;  // an instance binding of none
            if (_creating) {
                LogError("Cyclic construction of {0}", typeid(T).name());
                return nullptr;
            }
            _creating = true;
            auto owned = _factory();
            _instance = owned.get();
            _container->_owned.push_back(owned);
            _container->InjectInto(*_instance);
            if (_onCreated) _onCreated(*_container, *_instance);
            _creating = false;
        }
        return _instance;
    }

private:
    friend class DiContainer;
    template <typename I>
    void AddInterface() {
        static_assert(std::is_base_of_v<I, T>, "T must implement the interface");
        auto entry = std::make_unique<Entry>(Entry{typeid(I), [this]() -> void* {
                                                       return static_cast<void*>(static_cast<I*>(Get()));
                                                   }});
        _container->_entries.push_back(std::move(entry));
    }

    DiContainer* _container = nullptr;
    T* _instance = nullptr;
    bool _creating = false;
    std::function<std::shared_ptr<T>()> _factory;
    std::function<void(DiContainer&, T&)> _onCreated;
};

namespace detail {
template <typename T>
concept HasInject = requires(T& t, DiContainer& c) { t.Inject(c); };
}

template <typename T>
void DiContainer::InjectInto(T& object) {
    if constexpr (detail::HasInject<T>) object.Inject(*this);
}

template <typename T>
DiContainer::Binding<T>& DiContainer::BindInstance(T* instance) {
    auto* binding = new Binding<T>();
    binding->_container = this;
    binding->_instance = instance;
    _bindings.push_back(std::shared_ptr<void>(binding, [](void* p) { delete static_cast<Binding<T>*>(p); }));
    auto entry = std::make_unique<Entry>(Entry{typeid(T), [binding]() -> void* { return binding->Get(); }});
    _entries.push_back(std::move(entry));
    return *binding;
}

template <typename T, typename... Args>
DiContainer::Binding<T>& DiContainer::BindNew(Args... args) {
    auto* binding = new Binding<T>();
    binding->_container = this;
    binding->_factory = [args...]() { return std::make_shared<T>(args...); };
    _bindings.push_back(std::shared_ptr<void>(binding, [](void* p) { delete static_cast<Binding<T>*>(p); }));
    auto entry = std::make_unique<Entry>(Entry{typeid(T), [binding]() -> void* { return binding->Get(); }});
    if constexpr (std::is_base_of_v<IInitializable, T>)
        entry->asInit = [](void* p) -> IInitializable* { return static_cast<T*>(p); };
    if constexpr (std::is_base_of_v<IDisposable, T>)
        entry->asDispose = [](void* p) -> IDisposable* { return static_cast<T*>(p); };
    _entries.push_back(std::move(entry));
    return *binding;
}

template <typename T>
T* DiContainer::Resolve() {
    return static_cast<T*>(ResolveRaw(typeid(T), true, typeid(T).name()));
}

template <typename C>
C* DiContainer::Instantiate(Template* t, Transform* parent) {
    SceneObject* root = InstantiateTemplate(t, parent);
    return root ? RootComponent<C>(root) : nullptr;
}

template <typename T>
T* DiContainer::TryResolve() {
    return static_cast<T*>(ResolveRaw(typeid(T), false, typeid(T).name()));
}

}  // namespace eng
