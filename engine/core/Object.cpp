/*
 * Gives each object a slot index and a generation, which together tell whether a handle still
 * points at it. Whichever runs first, MarkDestroyed or the destructor, bumps the generation so
 * older handles fail IsAlive; the destructor then queues the slot for reuse.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {

namespace {
struct Slot {
    uint32_t generation = 1;
    bool live = false;
};
struct SlotTable {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
};
SlotTable& Table() {
    static SlotTable t;
    return t;
}
}  // namespace

Object::Object() {
    auto& t = Table();
    if (!t.free.empty()) {
        _index = t.free.back();
        t.free.pop_back();
    } else {
        _index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    Slot& s = t.slots[_index];
    s.live = true;
    _generation = s.generation;
}

Object::~Object() {
    auto& t = Table();
    Slot& s = t.slots[_index];
    // Skipped after MarkDestroyed: an object made at generation 1 then finds 2 here, and the
    // slot's next object gets 2.
    if (s.generation == _generation) ++s.generation;
    s.live = false;
    t.free.push_back(_index);
}

void Object::MarkDestroyed() {
    if (_destroyed) return;
    _destroyed = true;
    Slot& s = Table().slots[_index];
    if (s.generation == _generation) ++s.generation;
}

bool Object::IsAlive(uint32_t index, uint32_t generation) {
    auto& t = Table();
    return index < t.slots.size() && t.slots[index].live && t.slots[index].generation == generation;
}

}  // namespace eng
