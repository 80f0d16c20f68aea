#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Scene;

// A node of a scene: name, tag, layer, active flag, transform, components.
// Owned by its scene (or the persistent set); create with Engine::CreateObject or a template,
// never with new. Components are looked up by type, subclasses and interfaces matching.
class SceneObject : public Object {
    // First, in the cache line of the destroyed flag: both are read together often.
    bool _activeSelf = true;
    // activeInHierarchy, kept current by every change of an own flag or of a parent (destroyed
    // objects included: their moves go through the same paths), so that a read costs a load
    // instead of a walk up the parent chain.
    bool _activeInHierarchy = true;

public:
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    Scene* scene() const { return _scene; }
    bool IsPersistent() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants pre-order; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&](const SceneObject* o) {
            if (!found) found = o->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Visit(includeInactive, [&](const SceneObject* o) {
            for (T* t : o->GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Visits this object and its descendants pre-order until fn returns false.
    template <typename Fn>
    void Visit(bool includeInactive, Fn&& fn) const {
        VisitImpl(this, includeInactive, fn);
    }

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    SceneObject(std::string objectName, Scene* scene);

    template <typename Fn>
    static bool VisitImpl(const SceneObject* o, bool includeInactive, Fn& fn) {
        if (o->IsDestroyed()) return true;
        if (!includeInactive && !o->activeInHierarchy()) return true;
        if (!fn(o)) return false;
        for (Transform* child : o->_transform.children())
            if (!VisitImpl(child->gameObject(), includeInactive, fn)) return false;
        return true;
    }

    void Attach(std::unique_ptr<Component> c);

    Transform _transform{this};
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;  // none for persistent objects
    // Brings this object's and its descendants' kept activity up to date; stops where it holds.
    void RefreshActivity();
};

template <typename T>
T* RootComponent(SceneObject* root) {
    return root ? root->GetComponent<T>() : nullptr;
}

}  // namespace eng
