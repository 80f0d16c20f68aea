#pragma once

#include "engine/core/RecycledMemory.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

// Waits a routine can co_await.
struct WaitFrame {};                 // resumes in the next frame's routine phase
struct WaitSeconds { float seconds; };          // scaled time
struct WaitSecondsRealtime { float seconds; };  // unscaled time
struct WaitUntil { std::function<bool()> condition; };

// A frame-stepped routine: a coroutine that the engine resumes once per frame (after the
// frame's every-frame callbacks) while its wait is over. Start it with Component::StartRoutine.
class Routine {
public:
    enum class WaitKind { None, Frame, Seconds, Realtime, Until };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitUntilTime = 0.0;  // on the scaled or unscaled clock, by kind
        std::function<bool()> condition;

        // Routines are started all the time (a pause starts one): their frames reuse freed ones.
        static void* operator new(std::size_t size) { return AllocateRecycled(size); }
        static void operator delete(void* memory, std::size_t size) noexcept { FreeRecycled(memory, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitFrame) {
            waitKind = WaitKind::Frame;
            return {};
        }
        std::suspend_always await_transform(WaitSeconds w) {
            waitKind = WaitKind::Seconds;
            waitUntilTime = GameTime().time + w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitSecondsRealtime w) {
            waitKind = WaitKind::Realtime;
            waitUntilTime = GameTime().unscaledTime + w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            waitKind = WaitKind::Until;
            condition = std::move(w.condition);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle{};
};

}  // namespace eng
