#pragma once

#include "engine/platform/PrefsStore.h"

#include <utility>

// Installs its own preferences store as eng::Prefs() for its lifetime, then restores the previous
// one. Without arguments the store is in memory; with a path it is backed by that file.
class ScopedPrefs {
public:
    template <typename... Args>
    explicit ScopedPrefs(Args&&... args) : _previous(&eng::Prefs()), _store(std::forward<Args>(args)...) {
        eng::SetPrefs(&_store);
    }
    ~ScopedPrefs() { eng::SetPrefs(_previous); }
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

    eng::PrefsStore& Store() { return _store; }

private:
    eng::PrefsStore* _previous;
    eng::PrefsStore _store;
};
