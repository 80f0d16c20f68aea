/*
 * Derives world position, rotation, scale and matrix from the local values along the parent chain,
 * and maintains the tree itself. Setters of world values convert into the parent's space and end
 * in the local setters, which mark caches stale; the next read refills them through the Update
 * methods. Rotation, scale and matrix build on the parent's cached value, while position is worked
 * out from the ancestors' locals. Reparenting also updates the owner's scene and activity.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace eng {


// The masks in use all contain POSITION, so after the recursion no position below is fresh and
// POSITION_BELOW can be dropped. Children go through Invalidate, which also sets their watch marks
// and stops at subtrees already stale.
void Transform::InvalidateTree(std::uint8_t what) {
    _stale = static_cast<std::uint8_t>((_stale | what) & ~POSITION_BELOW);
    for (Transform* c : _children) c->Invalidate(what);
}

// World value = parent's world value * local value, a left fold from the root. The stale part of
// the chain is gathered and folded down from the first fresh ancestor, each level's result kept:
// the same products in the same order as folding from the root.
template <typename T, typename Cache, typename Local>
T Transform::Refresh(std::uint8_t value, Cache cache, Local local) const {
    // Bounds the stack array, not the depth: with 40 stale levels the nearest 32 are gathered and
    // a nested Refresh on the next ancestor folds the other 8.
    constexpr int MAX_GATHERED = 32;
    const Transform* chain[MAX_GATHERED];
    int count = 0;
    const Transform* t = this;
    for (; t && (t->_stale & value) && count < MAX_GATHERED; t = t->_parent) chain[count++] = t;
    T r;
    // The whole chain up to the root was stale, so the fold starts from the root's own local
    // value. Callers come here only when this transform is stale, so count is at least 1.
    if (!t) {
        const Transform* top = chain[--count];
        r = local(*top);
        cache(*top) = r;
        top->_stale &= static_cast<std::uint8_t>(~value);
    } else {
        // A fresh ancestor, or a chain deeper than the array: its value comes from above.
        r = (t->_stale & value) ? t->Refresh<T>(value, cache, local) : cache(*t);
    }
    while (count > 0) {
        const Transform* c = chain[--count];
        r = r * local(*c);
        cache(*c) = r;
        c->_stale &= static_cast<std::uint8_t>(~value);
    }
    return r;
}

glm::vec3 Transform::UpdatePosition() const {
    // Nested through each parent's TransformPoint, as things have always been placed. Parents
    // with a stale position are marked up to one fresh or already marked.
    const glm::vec3 p = _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
    // Example: root, parent and child are all stale and only the child's position is read. Both
    // ancestors get POSITION_BELOW, so a later move of the root still reaches the child instead of
    // stopping at bits already set. Stopping at a marked ancestor is enough, since the stale ones
    // above it were marked in the same walk.
    for (const Transform* a = _parent; a && (a->_stale & POSITION) && !(a->_stale & POSITION_BELOW); a = a->_parent)
        a->_stale |= POSITION_BELOW;
    _worldPosition = p;
    _stale &= static_cast<std::uint8_t>(~(POSITION | POSITION_BELOW));
    return p;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

glm::quat Transform::UpdateRotation() const {
    return Refresh<glm::quat>(
        ROTATION, [](const Transform& t) -> glm::quat& { return t._worldRotation; },
        [](const Transform& t) { return t._localRotation; });
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding error from building up over repeated writes.
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->rotation()) * q) : q);
}

glm::vec3 Transform::UpdateScale() const {
    return Refresh<glm::vec3>(
        SCALE, [](const Transform& t) -> glm::vec3& { return t._worldScale; },
        [](const Transform& t) { return t._localScale; });
}

glm::mat4 Transform::UpdateMatrix() const {
    // Scale applies first, then rotation, then translation, the same order as in TransformPoint.
    return Refresh<glm::mat4>(MATRIX, [](const Transform& t) -> glm::mat4& { return t._worldMatrix; }, [](const Transform& t) {
        return glm::translate(glm::mat4(1.0f), t._localPosition) * glm::mat4_cast(t._localRotation) *
               glm::scale(glm::mat4(1.0f), t._localScale);
    });
}

glm::vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return EulerAngles(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }

void Transform::SetForward(const glm::vec3& f) { SetRotation(LookRotation(f, {0, 1, 0})); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    // Into each parent's space in turn, up to the root.
    glm::vec3 r = p;
    // With local scale 2, no rotation and local position x = 1, a point at x = 1 lands at 2 * 1 +
    // 1 = 3 in the parent's space.
    for (const Transform* t = this; t; t = t->_parent) r = t->_localRotation * (t->_localScale * r) + t->_localPosition;
    return r;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    // The recursion undoes the root first and this transform last, the reverse of TransformPoint.
    // An axis with zero scale has no inverse and yields 0 rather than infinity or NaN.
    glm::vec3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
    glm::vec3 v = glm::inverse(_localRotation) * (inParent - _localPosition);
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(v.x, _localScale.x), safeDiv(v.y, _localScale.y), safeDiv(v.z, _localScale.z)};
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    glm::vec3 dir = worldPoint - position();
    // A target at nearly the same position gives no direction, so the rotation is kept.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(_localRotation * Euler(eulerDegrees)); }

// Keeps the local values, so the world pose may change; SetParent saves the pose beforehand when
// it must stay.
void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    Invalidate(ALL);
    _owner->RefreshActivity();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    // Refuses a parent inside this subtree, since a cycle would make the walks up the parent chain
    // endless.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;
    // Pose and activity must be read before detaching, which changes what they return.
    glm::vec3 pos = position();
    glm::quat rot = rotation();
    glm::vec3 scale = lossyScale();
    const bool wasActive = _owner->activeInHierarchy();
    DetachFromParent();
    if (newParent) {
        _parent = newParent;
        newParent->_children.push_back(this);
        Invalidate(ALL);
        _owner->RefreshActivity();
        // A child lives in its parent's scene.
        Scene* scene = newParent->gameObject()->scene();
        // Passing true reaches inactive descendants too; Visit skips destroyed objects with
        // everything below them. Without a new parent the scene pointer is left as it was.
        _owner->Visit(true, [scene](const SceneObject* o) {
            const_cast<SceneObject*>(o)->_scene = scene;
            return true;
        });
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        // Divides per axis: a world scale of 6 under a parent of 2 becomes a local 3, and a parent
        // scale of 0 gives 0.
        glm::vec3 parentScale = _parent ? _parent->lossyScale() : glm::vec3(1.0f);
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        SetLocalScale({safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                       safeDiv(scale.z, parentScale.z)});
    }
    // Moving under an inactive parent (or out of one) changes activity like SetActive does.
    const bool nowActive = _owner->activeInHierarchy();
    // Compares only the states before and after the whole move, and comes last so that the engine
    // is told once parent, scene and pose are set.
    if (wasActive != nowActive && Engine::HasCurrent() && !_owner->IsDestroyed())
        Engine::Current().OnActiveChanged(_owner, nowActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// Looks at direct children only; among equal names the first in sibling order wins.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : _children)
        if (c->_owner->name == childName) return c;
    return nullptr;
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index refers to the list without this transform: moving A to 1 in A, B, C gives B, A, C.
    // Clamping sends negative values to the front and huge ones, as SetAsLastSibling passes, to
    // the end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace eng
