#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

class SceneObject;

// Position, rotation and scale of a scene object, relative to its parent.
// Conventions: Y up, +Z forward, +X right; a positive rotation about +Y turns +Z toward +X.
// World values are cached and filled on read; a change of a local value or of the parent marks
// this transform's caches and its descendants' stale. A stale transform's descendants are all
// stale, so marking stops at one already stale and repeated writes stay cheap.
class Transform {
public:
    explicit Transform(SceneObject* owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject* gameObject() const { return _owner; }

    const glm::vec3& localPosition() const { return _localPosition; }
    const glm::quat& localRotation() const { return _localRotation; }
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        Invalidate(MOVED);
    }
    void SetLocalRotation(const glm::quat& q) {
        _localRotation = q;
        Invalidate(TURNED);
    }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        Invalidate(SCALED);
    }

    glm::vec3 position() const { return (_stale & POSITION) ? UpdatePosition() : _worldPosition; }
    void SetPosition(const glm::vec3& p);
    // A left fold of the local rotations from the root.
    glm::quat rotation() const { return (_stale & ROTATION) ? UpdateRotation() : _worldRotation; }
    void SetRotation(const glm::quat& q);
    // A left fold of the local scales from the root.
    glm::vec3 lossyScale() const { return (_stale & SCALE) ? UpdateScale() : _worldScale; }

    // Euler angles in degrees, applied Z, then X, then Y.
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    void SetForward(const glm::vec3& f);

    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
    glm::mat4 localToWorldMatrix() const { return (_stale & MATRIX) ? UpdateMatrix() : _worldMatrix; }

    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void Translate(const glm::vec3& delta) { SetPosition(position() + delta); }
    void Rotate(const glm::vec3& eulerDegrees);

    Transform* parent() const { return _parent; }
    // Keeps the world pose when worldPositionStays, else the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& children() const { return _children; }
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform* other) const;

    // Sets (*marks)[slot] to 1 when this transform's own rotation, scale or parent is set, and
    // when an ancestor's rotation or scale change reaches it. Such a change reaches it while its
    // parent's world value (rotation or scale) has been read since the parent last went stale: a
    // follower that reads its parent's rotation on every pass hears every turn above it. Lets the
    // follower skip a frame's work without reading the transform. One watch at a time; marks must
    // outlive the watch.
    void Watch(std::vector<std::uint8_t>* marks, std::uint32_t slot) {
        _marks = marks;
        _markSlot = slot;
    }
    void Unwatch() { _marks = nullptr; }

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

private:
    friend class SceneObject;
    friend class Engine;
    void DetachFromParent();

    // Which world values are stale. Per value: a stale transform's descendants are stale too.
    // Positions are nested through the parents' locals rather than built on the parent's cached
    // position, so a child's position can be fresh under a parent's stale one; such a parent is
    // marked POSITION_BELOW so that marking stale does not stop there.
    enum : std::uint8_t { POSITION = 1, ROTATION = 2, SCALE = 4, MATRIX = 8, POSITION_BELOW = 16 };
    static constexpr std::uint8_t MOVED = POSITION | MATRIX;
    static constexpr std::uint8_t TURNED = POSITION | ROTATION | MATRIX;
    static constexpr std::uint8_t SCALED = POSITION | SCALE | MATRIX;
    static constexpr std::uint8_t ALL = POSITION | ROTATION | SCALE | MATRIX;
    void Invalidate(std::uint8_t what) {
        // Before the early stop: a watched transform already stale must still be told.
        if (_marks && (what & (ROTATION | SCALE))) (*_marks)[_markSlot] = 1;
        if ((_stale & what) != what || (_stale & POSITION_BELOW)) InvalidateTree(what);
    }
    void InvalidateTree(std::uint8_t what);
    glm::vec3 UpdatePosition() const;
    glm::quat UpdateRotation() const;
    glm::vec3 UpdateScale() const;
    glm::mat4 UpdateMatrix() const;
    template <typename T, typename Cache, typename Local>
    T Refresh(std::uint8_t value, Cache cache, Local local) const;

    SceneObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};

    mutable std::uint8_t _stale = ALL;
    std::uint32_t _markSlot = 0;
    std::vector<std::uint8_t>* _marks = nullptr;
    mutable glm::vec3 _worldPosition{0.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _worldScale{1.0f};
    mutable glm::mat4 _worldMatrix{1.0f};
};

}  // namespace eng
