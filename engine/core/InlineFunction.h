/*
 * Wraps a callable of type D as raw bytes plus a pointer to a table of functions that know D. The
 * converting constructor picks the table: InlineOps builds D in the storage, HeapOps stores there
 * a pointer to a D it owns. Copying, moving, calling and destroying then go through that table, so
 * the wrapper itself needs no knowledge of D. A null table pointer means empty, and the storage
 * bytes then hold no object.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace eng {

// A copyable callable wrapper like std::function that keeps callables of up to Capacity bytes
// inside itself instead of on the heap (our standard library's std::function keeps 16). For
// callbacks made on every blow or shot, whose captures (two weak handles and a pointer, say)
// would otherwise allocate each time. Larger callables still work, on the heap. As with
// std::function, a null function pointer or an empty std::function makes an empty wrapper, and
// calling an empty one throws std::bad_function_call.
template <typename Signature, std::size_t Capacity>
class InlineFunction;

template <typename R, typename... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}

    // Excluding the wrapper's own type leaves copies and moves to the constructors below, instead
    // of nesting one wrapper in another. Move-only callables are refused because the table needs a
    // copy for every type.
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...> && std::is_copy_constructible_v<std::decay_t<F>>)
    InlineFunction(F&& f) {
        using D = std::decay_t<F>;
        if (IsNull(f)) return;
        if constexpr (FitsInline<D>()) {
            ::new (static_cast<void*>(_storage)) D(std::forward<F>(f));
            _ops = &InlineOps<D>::ops;
        } else {
            ::new (static_cast<void*>(_storage)) D*(new D(std::forward<F>(f)));
            _ops = &HeapOps<D>::ops;
        }
    }

    InlineFunction(const InlineFunction& other) {
        if (other._ops) other._ops->copy(other._storage, _storage);
        _ops = other._ops;
    }
    InlineFunction(InlineFunction&& other) noexcept {
        if (other._ops) other._ops->move(other._storage, _storage);
        // Clearing the source matters because move has already ended the object there; its
        // destructor would otherwise destroy it twice.
        _ops = std::exchange(other._ops, nullptr);
    }
    InlineFunction& operator=(const InlineFunction& other) {
        if (this != &other) {
            // Copying can throw, so it happens before the current callable is touched; the move
            // that follows cannot.
            InlineFunction copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            if (other._ops) other._ops->move(other._storage, _storage);
            _ops = std::exchange(other._ops, nullptr);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~InlineFunction() { Reset(); }

    explicit operator bool() const noexcept { return _ops != nullptr; }

    // The cast lets a const wrapper run a callable that changes its own state, such as a mutable
    // lambda.
    R operator()(Args... args) const {
        if (!_ops) throw std::bad_function_call();
        return _ops->invoke(const_cast<unsigned char*>(_storage), std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*invoke)(void* storage, Args&&... args);
        void (*copy)(const void* from, void* to);
        void (*move)(void* from, void* to) noexcept;  // leaves `from` destroyed
        void (*destroy)(void* storage) noexcept;
    };

    template <typename D>
    static constexpr bool FitsInline() {
        // A type whose move may throw goes to the heap even when small, since the table's move is
        // noexcept. With Capacity 48, a 40-byte capture with a nothrow move stays inline and a
        // 56-byte one does not.
        return sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<D>;
    }

    template <typename T>
    struct IsStdFunction : std::false_type {};
    template <typename S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    template <typename F>
    static bool IsNull(const F& f) {
        using D = std::decay_t<F>;
        // Only these kinds can be null; a lambda never counts as empty.
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || IsStdFunction<D>::value)
            return !f;
        else
            return false;
    }

    template <typename D>
    struct InlineOps {
        static D& Get(void* s) { return *std::launder(static_cast<D*>(s)); }
        static R Invoke(void* s, Args&&... args) { return std::invoke(Get(s), std::forward<Args>(args)...); }
        static void Copy(const void* from, void* to) { ::new (to) D(*std::launder(static_cast<const D*>(from))); }
        static void Move(void* from, void* to) noexcept {
            ::new (to) D(std::move(Get(from)));
            Get(from).~D();
        }
        static void Destroy(void* s) noexcept { Get(s).~D(); }
        static constexpr Ops ops{&Invoke, &Copy, &Move, &Destroy};
    };

    template <typename D>
    struct HeapOps {
        static D*& Get(void* s) { return *std::launder(static_cast<D**>(s)); }
        static R Invoke(void* s, Args&&... args) { return std::invoke(*Get(s), std::forward<Args>(args)...); }
        static void Copy(const void* from, void* to) {
            ::new (to) D*(new D(**std::launder(static_cast<D* const*>(from))));
        }
        // Hands over the pointer alone, so the callable keeps its address and nothing is left to
        // destroy in the source.
        static void Move(void* from, void* to) noexcept { ::new (to) D*(Get(from)); }
        static void Destroy(void* s) noexcept { delete Get(s); }
        static constexpr Ops ops{&Invoke, &Copy, &Move, &Destroy};
    };

    void Reset() noexcept {
        if (_ops) _ops->destroy(_storage);
        _ops = nullptr;
    }

    // Holds at least a pointer for the heap case: with 8-byte pointers, Capacity 4 still gives 8
    // bytes.
    alignas(std::max_align_t) unsigned char _storage[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* _ops = nullptr;
};

}  // namespace eng
