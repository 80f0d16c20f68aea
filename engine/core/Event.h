#pragma once

#include "engine/core/Log.h"

#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace eng {

// Identity of a handler: (object, member function) or an explicit token with no function part.
struct HandlerKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function{};

    bool operator==(const HandlerKey& o) const {
        return object == o.object && std::memcmp(function.data(), o.function.data(), function.size()) == 0;
    }

    template <typename F>
    static HandlerKey Of(const void* object, F member) {
        static_assert(sizeof(F) <= sizeof(function), "member function pointer too large");
        HandlerKey key;
        key.object = object;
        std::memcpy(key.function.data(), &member, sizeof(F));
        return key;
    }
    static HandlerKey Token(const void* token) {
        HandlerKey key;
        key.object = token;
        return key;
    }
};

void ReportHandlerException(const char* where, const std::exception* e);

// Runs fn; an exception escaping it is logged as an error line naming `where`, and swallowed.
// Returns false when fn threw.
template <typename Fn>
bool Guarded(const char* where, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        ReportHandlerException(where, &e);
    } catch (...) {
        ReportHandlerException(where, nullptr);
    }
    return false;
}

// The game's event: an ordered handler list.
// - Add appends (the same handler added twice runs twice).
// - Remove takes out the most recently added equal handler; removing an absent one does nothing.
// - Raise with no handler does nothing; otherwise it runs the list as it stood when the raise began
//   (handlers added during a raise first run at the next raise; removed ones still run in this one).
// The list is shared and copied on write, so a raise allocates nothing.
// An exception escaping a handler is logged as an error line and the raise goes on.
template <typename... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    template <typename C, typename M>
        requires std::is_member_function_pointer_v<M>
    void Add(C* object, M member) {
        // Called straight from the key: no closure to allocate, none to fetch at each raise.
        Writable().push_back(Entry{HandlerKey::Of(object, member), &InvokeMember<C, M>, {}});
    }
    template <typename C, typename M>
        requires std::is_member_function_pointer_v<M>
    void Remove(C* object, M member) {
        Erase(HandlerKey::Of(object, member));
    }
    // A handler identified by an explicit token (any address the caller owns).
    void Add(const void* token, Function fn) { Push(HandlerKey::Token(token), std::move(fn)); }
    void Remove(const void* token) { Erase(HandlerKey::Token(token)); }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = _list;
        if (!snapshot || snapshot->empty()) return;
        for (const Entry& e : *snapshot)
            Guarded("event handler", [&] {
                if (e.invoke)
                    e.invoke(e.key, args...);
                else
                    e.fn(args...);
            });
    }

    bool HasHandlers() const { return _list && !_list->empty(); }
    int Count() const { return _list ? static_cast<int>(_list->size()) : 0; }
    void Clear() { _list.reset(); }

private:
    using Invoke = void (*)(const HandlerKey&, Args...);
    struct Entry {
        HandlerKey key;
        Invoke invoke = nullptr;  // a member handler's; a token handler has fn
        Function fn;
    };

    template <typename C, typename M>
    static void InvokeMember(const HandlerKey& key, Args... args) {
        M member;
        std::memcpy(&member, key.function.data(), sizeof(M));
        (static_cast<C*>(const_cast<void*>(key.object))->*member)(args...);
    }
    using List = std::vector<Entry>;

    List& Writable() {
        if (!_list)
            _list = std::make_shared<List>();
        else if (_list.use_count() > 1)
            _list = std::make_shared<List>(*_list);
        return *_list;
    }
    void Push(const HandlerKey& key, Function fn) { Writable().push_back(Entry{key, nullptr, std::move(fn)}); }
    void Erase(const HandlerKey& key) {
        if (!_list) return;
        for (auto it = _list->rbegin(); it != _list->rend(); ++it) {
            if (it->key == key) {
                auto index = std::distance(_list->begin(), it.base()) - 1;
                List& list = Writable();
                list.erase(list.begin() + index);
                return;
            }
        }
    }

    std::shared_ptr<List> _list;
};

}  // namespace eng
