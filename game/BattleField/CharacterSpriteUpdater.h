#pragma once

#include "engine/core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace eng {
class Transform;
}

// Lets a flat sprite that hangs on a 3D bone follow that bone as seen from the front: after the
// animation has posed the bones, the sprite is laid along the bone's on-screen direction and
// stretched by its on-screen length. In look-at-camera mode (loose ragdoll parts) it only keeps
// facing along the world z axis.
//
// The sprites make one pass after the frame's after-every-frame callbacks, in the order they were
// added, and a sprite takes part only when something it follows may have changed: its own
// rotation, scale or parent, its bone's world rotation, its settings, its activity. Most bones hold
// still from frame to frame.
class CharacterSpriteUpdater : public eng::Component {
public:
    enum class Direction : int { posX = 0, negX = 1, posY = 2, negY = 3, posZ = 4, negZ = 5 };

    // The serialized fields.
    struct Settings {
        bool flipX = false;  // half turns about the sprite's own axes after the alignment
        bool flipY = false;
        bool flipZ = false;
        Direction boneDirection = Direction::posY;   // the parent bone's axis that is followed
        Direction planeDirection = Direction::posY;  // the sprite's axis laid along it, and stretched
        bool isLookAtCameraMode = false;
    };

    // Below this on-screen length a bone counts as seen end-on.
    static constexpr float MIN_BONE_LENGTH = 1e-5f;

    CharacterSpriteUpdater() : CharacterSpriteUpdater(Settings{}) {}
    explicit CharacterSpriteUpdater(const Settings& settings);
    ~CharacterSpriteUpdater() override;

    Direction boneDirection() const { return _boneDirection; }
    void SetBoneDirection(Direction d);
    Direction planeDirection() const { return _planeDirection; }
    void SetPlaneDirection(Direction d);
    // Set on ragdoll copies before they start.
    bool isLookAtCameraMode() const { return _isLookAtCameraMode; }
    void SetLookAtCameraMode(bool mode);

    // The world direction of one of t's axes; (1, 1, 1) for a value outside the enumeration.
    static glm::vec3 GetAxis(const eng::Transform& t, Direction d);
    // Turns t so that its axis d points along v (the negative members act as the positive ones).
    // A zero v leaves t at the identity rotation.
    static void SetAxix(eng::Transform& t, Direction d, const glm::vec3& v);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    friend class SpriteFollowers;
    // This sprite's share of the pass, once started: lays it along its bone. True when the next
    // frame must pass again whatever changes (a loose copy, a sprite off its bone).
    bool FollowBone();
    void MarkChanged();
    void Watch();

    Direction _boneDirection = Direction::posY;
    Direction _planeDirection = Direction::posY;
    bool _isLookAtCameraMode = false;
    std::uint32_t _slot = 0;  // place in the pass, in the order of addition
    bool _watching = false;   // its transform marks its place
    bool _flipX = false;
    bool _flipY = false;
    bool _flipZ = false;
    eng::Transform* _parentBone = nullptr;  // the parent at start; may be none (a loose copy)
    eng::Transform* _transform = nullptr;
    glm::vec3 _baseScale{1.0f};

    // The last pass's bone rotation and what it wrote: while they are unchanged to the bit, the
    // pass would write the same again. Most bones hold still from frame to frame.
    struct LastPass {
        bool valid = false;
        Direction boneDirection = Direction::posY;
        Direction planeDirection = Direction::posY;
        glm::quat bone{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat local{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    LastPass _last;
};
