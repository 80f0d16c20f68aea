#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace eng {


glm::vec3 Transform::position() const {
    return _parent ? _parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& p) {
    localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
}

glm::quat Transform::rotation() const {
    // parent->rotation() * localRotation, unrolled: the same products in the same order (the
    // outermost first), without a call per level. Chains deeper than the array recurse for the rest.
    constexpr int MAX_UNROLLED = 16;
    const Transform* chain[MAX_UNROLLED];
    int count = 0;
    const Transform* t = this;
    for (; t && count < MAX_UNROLLED; t = t->_parent) chain[count++] = t;
    glm::quat r = t ? t->rotation() * chain[--count]->localRotation : chain[--count]->localRotation;
    while (count > 0) r = r * chain[--count]->localRotation;
    return r;
}

void Transform::SetRotation(const glm::quat& q) {
    localRotation = _parent ? glm::normalize(glm::inverse(_parent->rotation()) * q) : q;
}

glm::vec3 Transform::lossyScale() const {
    return _parent ? _parent->lossyScale() * localScale : localScale;
}

glm::vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = Euler(degrees); }

void Transform::SetForward(const glm::vec3& f) { SetRotation(LookRotation(f, {0, 1, 0})); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    glm::vec3 local = localRotation * (localScale * p) + localPosition;
    return _parent ? _parent->TransformPoint(local) : local;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    glm::vec3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
    glm::vec3 v = glm::inverse(localRotation) * (inParent - localPosition);
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(v.x, localScale.x), safeDiv(v.y, localScale.y), safeDiv(v.z, localScale.z)};
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    glm::vec3 dir = worldPoint - position();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) { localRotation = localRotation * Euler(eulerDegrees); }

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;
    glm::vec3 pos = position();
    glm::quat rot = rotation();
    glm::vec3 scale = lossyScale();
    const bool wasActive = _owner->activeInHierarchy();
    DetachFromParent();
    if (newParent) {
        _parent = newParent;
        newParent->_children.push_back(this);
        // A child lives in its parent's scene.
        Scene* scene = newParent->gameObject()->scene();
        _owner->Visit(true, [scene](const SceneObject* o) {
            const_cast<SceneObject*>(o)->_scene = scene;
            return true;
        });
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        glm::vec3 parentScale = _parent ? _parent->lossyScale() : glm::vec3(1.0f);
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        localScale = {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                      safeDiv(scale.z, parentScale.z)};
    }
    // Moving under an inactive parent (or out of one) changes activity like SetActive does.
    const bool nowActive = _owner->activeInHierarchy();
    if (wasActive != nowActive && Engine::HasCurrent() && !_owner->IsDestroyed())
        Engine::Current().OnActiveChanged(_owner, nowActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : _children)
        if (c->_owner->name == childName) return c;
    return nullptr;
}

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
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace eng
