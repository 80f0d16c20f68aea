/*
 * Looks up bindings by type through a chain of scopes and drives the services' lifecycle.
 * Instances are made lazily by an entry's getter, so Start is what forces services with lifecycle
 * callbacks into being. The destructor does not call End, so End has to run first for Dispose to
 * happen.
 */
#include "engine/di/DiContainer.h"

#include <algorithm>

namespace eng {

DiContainer::~DiContainer() {
    if (s_project == this) s_project = nullptr;
    // Free instances newest first, then the bindings that referred to them.
    while (!_owned.empty()) _owned.pop_back();
    _entries.clear();
    _bindings.clear();
}

DiContainer::Entry* DiContainer::Find(std::type_index type) {
    for (auto& e : _entries)
        if (e->type == type) return e.get();
    return nullptr;
}

void* DiContainer::ResolveRaw(std::type_index type, bool logMissing, const char* name) {
    if (type == std::type_index(typeid(DiContainer))) return this;
    // The nearest scope wins, so a child's binding hides its parent's; the instance is still
    // created and injected by the container that holds the binding.
    for (DiContainer* c = this; c; c = c->_parent) {
        if (Entry* e = c->Find(type)) return e->get();
    }
    if (logMissing) LogError("No binding for {0}", name);
    return nullptr;
}

void DiContainer::Start() {
    if (_started) return;
    _started = true;
    // Bindings are fixed once installation is over; creating an instance adds none.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry* e = _entries[i].get();
        if (!e->asInit && !e->asDispose) continue;
        void* p = e->get();
        if (!p) continue;
        // Both lists are complete before the first Initialize runs, so each listed service already
        // exists by then.
        if (e->asInit) _initializables.push_back(e->asInit(p));
        if (e->asDispose) _disposables.push_back(e->asDispose(p));
    }
    for (IInitializable* i : _initializables) {
        try {
            i->Initialize();
        } catch (const std::exception& ex) {
            LogError("Exception in Initialize: {0}", ex.what());
        }
    }
}

void DiContainer::End() {
    if (_ended) return;
    _ended = true;
    for (auto it = _disposables.rbegin(); it != _disposables.rend(); ++it) {
        try {
            (*it)->Dispose();
        } catch (const std::exception& ex) {
            LogError("Exception in Dispose: {0}", ex.what());
        }
    }
}

}  // namespace eng
