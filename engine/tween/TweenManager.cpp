#include "engine/tween/TweenManager.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenDriver.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace eng {

using detail::KeyNode;
using detail::TweenCore;

TweenManager::TweenManager() { SetCapacity(DEFAULT_TWEEN_CAPACITY, DEFAULT_SEQUENCE_CAPACITY); }

TweenManager::~TweenManager() = default;

template <TweenValue T>
Tween TweenManager::To(TweenGetter<std::type_identity_t<T>> getter,
                       TweenSetter<std::type_identity_t<T>> setter, T endValue, float duration) {
    TweenCore& core = Allocate(false);
    core.duration = std::max(duration, 0.0f);
    core.driver = detail::MakeValueDriver<T>(core.driverRoom, std::move(getter), std::move(setter), endValue);
    return MakeTween(core);
}

template Tween TweenManager::To<float>(TweenGetter<float>, TweenSetter<float>, float, float);
template Tween TweenManager::To<glm::vec2>(TweenGetter<glm::vec2>, TweenSetter<glm::vec2>, glm::vec2,
                                           float);
template Tween TweenManager::To<glm::vec3>(TweenGetter<glm::vec3>, TweenSetter<glm::vec3>, glm::vec3,
                                           float);
template Tween TweenManager::To<glm::vec4>(TweenGetter<glm::vec4>, TweenSetter<glm::vec4>, glm::vec4,
                                           float);
template Tween TweenManager::To<glm::quat>(TweenGetter<glm::quat>, TweenSetter<glm::quat>, glm::quat,
                                           float);

Tween TweenManager::Punch(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, glm::vec3 punch,
                          float duration, int vibrato, float elasticity) {
    TweenCore& core = Allocate(false);
    core.duration = std::max(duration, 0.0f);
    core.driver = detail::MakePunchDriver(core.driverRoom, std::move(getter), std::move(setter), punch, core.duration,
                                          vibrato, elasticity);
    return MakeTween(core);
}

Tween TweenManager::Jump(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, glm::vec3 endValue,
                         float power, int jumps, float duration) {
    TweenCore& core = Allocate(false);
    core.duration = std::max(duration, 0.0f);
    core.driver = detail::MakeJumpDriver(core.driverRoom, std::move(getter), std::move(setter), endValue, power, jumps);
    return MakeTween(core);
}

Tween TweenManager::Path(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                         std::vector<glm::vec3> points, float duration, int resolution) {
    TweenCore& core = Allocate(false);
    core.duration = std::max(duration, 0.0f);
    core.driver =
        detail::MakePathDriver(core.driverRoom, std::move(getter), std::move(setter), std::move(points), resolution);
    return MakeTween(core);
}

Tween TweenManager::Path(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                         std::initializer_list<glm::vec3> points, float duration, int resolution) {
    TweenCore& core = Allocate(false);
    core.duration = std::max(duration, 0.0f);
    core.driver = detail::MakePathDriver(core.driverRoom, std::move(getter), std::move(setter),
                                         std::span<const glm::vec3>(points.begin(), points.size()), resolution);
    return MakeTween(core);
}

Sequence TweenManager::NewSequence() {
    TweenCore& core = Allocate(true);
    return Sequence(this, core.slot, core.generation);
}

Tween TweenManager::DelayedCall(float seconds, TweenCallback fn, bool unscaled) {
    TweenCore& core = Allocate(false);
    core.delay = std::max(seconds, 0.0f);
    core.unscaled = unscaled;
    core.onComplete = std::move(fn);
    return MakeTween(core);
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (_updating) {
        Log::Error("TweenManager::Update called from inside a tween callback: ignored");
        return;
    }
    _updating = true;
    ++_lockDepth;
    // Tweens created during this step are appended beyond `count` and first move at the next Update.
    size_t count = _order.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = _order[i].core;
        if (core && IsListed(*core)) Advance(*core, core->unscaled ? unscaledDt : scaledDt);
    }
    --_lockDepth;
    _updating = false;
    Collect();
}

void TweenManager::Advance(TweenCore& core, float dt) {
    core.Step(dt);
    if (!core.IsLive()) QueueCollect(core);
    if (core.killed && !core.completed) ReportKill(core);
}

void TweenManager::ReportKill(TweenCore& core) {
    if (core.killReported || core.parent || _dropping) return;
    core.killReported = true;
    if (core.onKill) Guarded(core.kind == TweenCore::Kind::Sequence ? "sequence on-kill" : "tween on-kill", core.onKill);
}

int TweenManager::Kill(const void* tagOrTarget, bool complete) {
    if (!tagOrTarget) return 0;
    if (!FindKey(tagOrTarget)) {
        Collect();  // as a kill that matched nothing always has
        return 0;
    }
    int killed = 0;
    ++_lockDepth;
    // Tweens made from here on (by the callbacks the kills run) are spared.
    const uint64_t bound = _nextSerial;
    KeyNode* node = FirstAfter(tagOrTarget, 0);
    while (node && node->owner->serial < bound) {
        TweenCore& core = *node->owner;
        if (IsListed(core)) {
            ++killed;
            KillCore(core, complete);
        }
        // The callbacks may have moved tweens between keys: go on after this one's place in creation order.
        node = node->key == tagOrTarget ? node->next : FirstAfter(tagOrTarget, core.serial);
    }
    --_lockDepth;
    Collect();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    ++_lockDepth;
    size_t count = _order.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = _order[i].core;
        if (!core || !IsListed(*core)) continue;
        ++killed;
        KillCore(*core, complete);
    }
    --_lockDepth;
    Collect();
    return killed;
}

void TweenManager::DropAll() {
    _dropping = true;
    KillAll();
    _dropping = false;
}

void TweenManager::KillOne(TweenCore& core, bool complete) {
    ++_lockDepth;
    KillCore(core, complete);
    --_lockDepth;
    Collect();
}

void TweenManager::KillCore(TweenCore& core, bool complete) {
    if (!core.IsLive()) return;
    // A nested tween is no longer in _order: its sequence releases it. A busy one is listed while
    // still live; it ends when its step returns, before any Collect can run.
    if (!core.parent) QueueCollect(core);
    if (complete && core.busy) {
        // Its step is running further up the stack: it completes as soon as that step returns.
        core.pendingComplete = true;
        return;
    }
    if (complete && core.TargetAlive()) core.Finish();
    core.killed = true;
    if (!core.completed) ReportKill(core);
}

bool TweenManager::IsTweening(const void* tagOrTarget) const { return CountByTag(tagOrTarget) > 0; }

int TweenManager::CountByTag(const void* tagOrTarget) const {
    if (!tagOrTarget) return 0;
    const KeyList* list = FindKey(tagOrTarget);
    int count = 0;
    for (const KeyNode* node = list ? list->head : nullptr; node; node = node->next)
        if (IsListed(*node->owner)) ++count;
    return count;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(_order.begin(), _order.end(),
                                          [&](const Listed& place) { return place.core && IsListed(*place.core); }));
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    _tweenCapacity = std::max(tweens, 0);
    _sequenceCapacity = std::max(sequences, 0);
    _warnedTweens = false;
    _warnedSequences = false;
    size_t total = static_cast<size_t>(_tweenCapacity) + static_cast<size_t>(_sequenceCapacity);
    _pool.reserve(total);
    _free.reserve(total);
    _freeSequences.reserve(total);
    _toCollect.reserve(total);
    ReserveKeys();
    // Made up front, so that a game running within its capacity never allocates one.
    if (_pool.size() < total) Grow(total - _pool.size());
}

void TweenManager::Grow(size_t count) {
    // One block, taken in slot order: tweens made together lie together in memory.
    auto block = std::make_unique<TweenCore[]>(count);
    const auto first = static_cast<uint32_t>(_pool.size());
    for (size_t i = 0; i < count; ++i) {
        block[i].slot = first + static_cast<uint32_t>(i);
        _pool.push_back(&block[i]);
    }
    _blocks.push_back(std::move(block));
    for (size_t i = count; i-- > 0;) _free.push_back(first + static_cast<uint32_t>(i));
    _toCollect.reserve(_pool.capacity());  // each core is listed at most once
    // At most as many holes as tweens after a Collect, and each core is listed once: twice the
    // pool's tweens never overflow.
    _order.reserve(2 * _pool.capacity());
    ReserveKeys();
}

TweenCore* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= _pool.size()) return nullptr;
    TweenCore* core = _pool[slot];
    return core->generation == generation && core->IsLive() ? core : nullptr;
}

TweenCore& TweenManager::Allocate(bool sequence) {
    uint32_t slot;
    // A sequence takes a slot that held one before if it can: its timeline keeps its storage.
    std::vector<uint32_t>& preferred = sequence ? _freeSequences : _free;
    std::vector<uint32_t>& other = sequence ? _free : _freeSequences;
    if (!preferred.empty()) {
        slot = preferred.back();
        preferred.pop_back();
    } else if (!other.empty()) {
        slot = other.back();
        other.pop_back();
    } else {
        Grow(1);
        slot = _free.back();
        _free.pop_back();
    }
    TweenCore& core = *_pool[slot];
    core.inUse = true;
    core.serial = _nextSerial++;
    core.kind = sequence ? TweenCore::Kind::Sequence : TweenCore::Kind::Tween;
    core.ease = _defaultEase;
    core.unscaled = _defaultUnscaled;
    _order.push_back({&core, core.serial});

    if (sequence) {
        if (++_liveSequences > _sequenceCapacity && !_warnedSequences) {
            _warnedSequences = true;
            LogWarning("More than {0} sequences are live: raise the sequence capacity with TweenManager::SetCapacity",
                       _sequenceCapacity);
        }
    } else if (++_liveTweens > _tweenCapacity && !_warnedTweens) {
        _warnedTweens = true;
        LogWarning("More than {0} tweens are live: raise the tween capacity with TweenManager::SetCapacity",
                   _tweenCapacity);
    }
    return core;
}

Tween TweenManager::MakeTween(TweenCore& core) { return Tween(this, core.slot, core.generation); }

bool TweenManager::Adopt(TweenCore& sequence, TweenCore& child, const char* operation) {
    if (child.parent) {
        LogError("Sequence::{0} ignored: the tween is already in a sequence", operation);
        return false;
    }
    if (child.began || child.position > 0.0f) {
        LogError("Sequence::{0} ignored: the tween has already started", operation);
        return false;
    }
    if (child.loops < 0) {
        LogWarning("Sequence::{0}: a tween with endless loops plays one loop inside a sequence", operation);
        child.loops = 1;
    }
    child.parent = &sequence;
    QueueCollect(child);  // it leaves the top-level list
    return true;
}

void TweenManager::ReleaseCore(TweenCore& core) {
    for (detail::SequenceEntry& entry : core.entries)
        if (entry.child) ReleaseCore(*entry.child);
    SetKeys(core, nullptr, nullptr);
    const bool sequence = core.kind == TweenCore::Kind::Sequence;
    if (sequence)
        --_liveSequences;
    else
        --_liveTweens;
    core.Release();
    (sequence ? _freeSequences : _free).push_back(core.slot);
}

// Kept out of line: the step loop it is called from stays small.
[[gnu::noinline]] void TweenManager::QueueCollect(TweenCore& core) {
    if (core.queued) return;
    core.queued = true;
    _toCollect.push_back(&core);
}

void TweenManager::Collect() {
    // Never while a step or a completing kill runs: the callbacks being run live in these cores.
    if (_lockDepth > 0 || _toCollect.empty()) return;
    // Released in creation order, the order of _order: it decides which slots the next tweens take.
    std::sort(_toCollect.begin(), _toCollect.end(),
              [](const TweenCore* a, const TweenCore* b) { return a->serial < b->serial; });
    for (TweenCore* core : _toCollect)
        if (core->inUse && !core->parent && !core->IsLive()) ReleaseCore(*core);
    // What leaves _order: the released (nested ones with their sequence too) and the nested. A
    // listed tween still live on its own stays, to be listed again when it ends. Its place becomes
    // a hole, so that the other tweens are not read or moved; a released core keeps its serial.
    auto from = _order.begin();
    for (TweenCore* core : _toCollect) {
        core->queued = false;
        if (core->inUse && !core->parent) continue;
        from = std::lower_bound(from, _order.end(), core->serial,
                                [](const Listed& place, uint64_t serial) { return place.serial < serial; });
        assert(from != _order.end() && from->core == core);
        from->core = nullptr;
        ++_orderHoles;
    }
    _toCollect.clear();
    // A pass over the places alone, once per as many tweens leaving as are left.
    if (2 * _orderHoles > _order.size()) {
        std::erase_if(_order, [](const Listed& place) { return !place.core; });
        _orderHoles = 0;
    }
}

void TweenManager::SetKeys(TweenCore& core, const void* id, const void* target) {
    // A tween whose target is its id is listed once under it.
    const void* listedTarget = target == id ? nullptr : target;
    if (core.keyNodes[0].key != id) {
        Unlink(core.keyNodes[0]);
        if (id) Link(core.keyNodes[0], id);
    }
    if (core.keyNodes[1].key != listedTarget) {
        Unlink(core.keyNodes[1]);
        if (listedTarget) Link(core.keyNodes[1], listedTarget);
    }
    core.id = id;
    core.target = target;
}

size_t TweenManager::KeyHome(const void* key) const {
    const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(bits >> 32) & (_keys.size() - 1);
}

const TweenManager::KeyList* TweenManager::FindKey(const void* key) const {
    for (size_t i = KeyHome(key);; i = (i + 1) & (_keys.size() - 1)) {
        if (_keys[i].key == key) return &_keys[i];
        if (!_keys[i].key) return nullptr;
    }
}

TweenManager::KeyList* TweenManager::FindKey(const void* key) {
    return const_cast<KeyList*>(std::as_const(*this).FindKey(key));
}

void TweenManager::Link(KeyNode& node, const void* key) {
    size_t i = KeyHome(key);
    while (_keys[i].key && _keys[i].key != key) i = (i + 1) & (_keys.size() - 1);
    KeyList& list = _keys[i];
    if (!list.key) {
        list.key = key;
        ++_keyCount;
    }
    node.key = key;
    // Keys are mostly set right after creation: the place is at or near the end.
    KeyNode* before = list.tail;
    while (before && before->owner->serial > node.owner->serial) before = before->prev;
    node.prev = before;
    node.next = before ? before->next : list.head;
    (node.prev ? node.prev->next : list.head) = &node;
    (node.next ? node.next->prev : list.tail) = &node;
}

void TweenManager::Unlink(KeyNode& node) {
    if (!node.key) return;
    const size_t mask = _keys.size() - 1;
    KeyList* list = FindKey(node.key);
    (node.prev ? node.prev->next : list->head) = node.next;
    (node.next ? node.next->prev : list->tail) = node.prev;
    node.key = nullptr;
    node.prev = node.next = nullptr;
    if (list->head) return;
    // The key's last tween left: close the gap, moving back the keys that probed past it.
    auto hole = static_cast<size_t>(list - _keys.data());
    _keys[hole] = KeyList{};
    --_keyCount;
    for (size_t i = (hole + 1) & mask; _keys[i].key; i = (i + 1) & mask) {
        const size_t home = KeyHome(_keys[i].key);
        // Movable when its home does not lie in (hole, i], cyclically.
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            _keys[hole] = _keys[i];
            _keys[i] = KeyList{};
            hole = i;
        }
    }
}

KeyNode* TweenManager::FirstAfter(const void* key, uint64_t serial) {
    KeyList* list = FindKey(key);
    KeyNode* node = list ? list->head : nullptr;
    while (node && node->owner->serial <= serial) node = node->next;
    return node;
}

void TweenManager::ReserveKeys() {
    // Each tween carries at most two keys; at most half the places are taken.
    size_t size = 16;
    while (size < 4 * _pool.capacity()) size *= 2;
    if (size <= _keys.size()) return;
    std::vector<KeyList> old = std::exchange(_keys, std::vector<KeyList>(size));
    for (const KeyList& list : old) {
        if (!list.key) continue;
        size_t i = KeyHome(list.key);
        while (_keys[i].key) i = (i + 1) & (size - 1);
        _keys[i] = list;
    }
}

bool TweenManager::IsListed(const TweenCore& core) const { return core.IsLive() && !core.parent; }

namespace {
TweenManager* g_current = nullptr;
}

TweenManager& Tweens() {
    static TweenManager processWide;
    return g_current ? *g_current : processWide;
}

void SetCurrentTweenManager(TweenManager* manager) { g_current = manager; }

}  // namespace eng
