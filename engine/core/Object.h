#pragma once

#include <cstdint>

namespace eng {

// Base of everything a weak handle can point at (scene objects and components).
// Each object owns a slot in a process-wide generation table; destroying the object bumps the
// slot's generation at once, so every `Ref` to it reads as none from then on, while the memory
// stays valid until the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the moment Destroy was called on it (or on an ancestor).
    bool IsDestroyed() const { return _destroyed; }

    uint32_t HandleIndex() const { return _index; }
    uint32_t HandleGeneration() const { return _generation; }
    static bool IsAlive(uint32_t index, uint32_t generation);

protected:
    // Marks the object destroyed and invalidates its handles.
    void MarkDestroyed();

private:
    uint32_t _index;
    uint32_t _generation;
    bool _destroyed = false;
};

// A weak, generation-checked reference: reads as none once the target is destroyed.
// Testing it allocates nothing.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    void Reset(T* target = nullptr) {
        _ptr = target;
        if (target) {
            _index = target->HandleIndex();
            _generation = target->HandleGeneration();
        }
    }
    T* Get() const { return _ptr && Object::IsAlive(_index, _generation) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* _ptr = nullptr;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace eng
