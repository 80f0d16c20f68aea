#include "BattleField/CharacterSpriteUpdater.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cstring>
#include <limits>
#include <vector>

namespace {
constexpr std::uint32_t NO_SLOT = std::numeric_limits<std::uint32_t>::max();
}  // namespace

// The running engine's sprites in the order of addition, with a mark each: set by the sprite's
// transform when what the sprite follows may have changed, and by the sprite itself. The pass
// visits the marked ones only.
class SpriteFollowers {
public:
    // The running engine's, its pass installed with the first sprite.
    static SpriteFollowers& Current() {
        if (eng::Engine::HasCurrent())
            eng::Engine::Current().InstallOnce(&g_installKey, [](eng::Engine& e) {
                // A new engine starts a new pass. Sprites still alive from another engine leave it,
                // as their bodies leave physics, and their transforms stop marking the old places.
                for (CharacterSpriteUpdater* sprite : g_followers._sprites)
                    if (sprite && sprite->_watching) {
                        sprite->_transform->Unwatch();
                        sprite->_watching = false;
                    }
                g_followers._sprites.clear();
                g_followers._marks.clear();
                g_followers._removed = 0;
                e.AddFrameHook(eng::FramePhase::LateUpdate, [] { g_followers.Pass(); });
            });
        return g_followers;
    }
    // Without installing: for a sprite going away, perhaps with its engine.
    static SpriteFollowers& Installed() { return g_followers; }

    std::uint32_t Add(CharacterSpriteUpdater* sprite) {
        _sprites.push_back(sprite);
        _marks.push_back(0);
        return static_cast<std::uint32_t>(_sprites.size() - 1);
    }
    bool Holds(const CharacterSpriteUpdater* sprite) const {
        return sprite->_slot < _sprites.size() && _sprites[sprite->_slot] == sprite;
    }
    void Remove(const CharacterSpriteUpdater* sprite) {
        if (!Holds(sprite)) return;
        _sprites[sprite->_slot] = nullptr;
        _marks[sprite->_slot] = 0;
        ++_removed;
    }
    void Mark(const CharacterSpriteUpdater* sprite) {
        if (Holds(sprite)) _marks[sprite->_slot] = 1;
    }
    std::vector<std::uint8_t>* marks() { return &_marks; }

private:
    static constexpr std::size_t MIN_COMPACTION = 64;

    void Pass() {
        // Sprites added during the pass have not started: the bound can stay fixed.
        const std::size_t n = _sprites.size();
        std::size_t i = 0;
        while (i < n) {
            // Eight marks at a time: most are clear.
            if (i + 8 <= n) {
                std::uint64_t word;
                std::memcpy(&word, &_marks[i], sizeof word);
                if (word == 0) {
                    i += 8;
                    continue;
                }
            }
            if (_marks[i]) {
                CharacterSpriteUpdater* sprite = _sprites[i];
                _marks[i] = 0;
                // A sprite out of the pass (not started, inactive, disabled) is marked again when it
                // comes back.
                if (sprite && sprite->_transform && sprite->isActiveAndEnabled())
                    _marks[i] = sprite->FollowBone() ? 1 : 0;  // its own writes do not count
            }
            ++i;
        }
        if (_removed >= MIN_COMPACTION && _removed * 2 > _sprites.size()) Compact();
    }

    // Closes up the removed sprites' places, keeping the order.
    void Compact() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _sprites.size(); ++i) {
            CharacterSpriteUpdater* sprite = _sprites[i];
            if (!sprite) continue;
            _sprites[kept] = sprite;
            _marks[kept] = _marks[i];
            sprite->_slot = static_cast<std::uint32_t>(kept);
            if (sprite->_watching) sprite->_transform->Watch(&_marks, sprite->_slot);
            ++kept;
        }
        _sprites.resize(kept);
        _marks.resize(kept);
        _removed = 0;
    }

    static inline int g_installKey = 0;
    static SpriteFollowers g_followers;

    std::vector<CharacterSpriteUpdater*> _sprites;
    std::vector<std::uint8_t> _marks;
    std::size_t _removed = 0;
};

SpriteFollowers SpriteFollowers::g_followers;

CharacterSpriteUpdater::CharacterSpriteUpdater(const Settings& settings)
    : _boneDirection(settings.boneDirection),
      _planeDirection(settings.planeDirection),
      _isLookAtCameraMode(settings.isLookAtCameraMode),
      _slot(eng::Engine::HasCurrent() ? SpriteFollowers::Current().Add(this) : NO_SLOT),
      _flipX(settings.flipX),
      _flipY(settings.flipY),
      _flipZ(settings.flipZ) {}

CharacterSpriteUpdater::~CharacterSpriteUpdater() {
    if (_watching) _transform->Unwatch();
    SpriteFollowers::Installed().Remove(this);
}

void CharacterSpriteUpdater::MarkChanged() { SpriteFollowers::Installed().Mark(this); }

void CharacterSpriteUpdater::SetBoneDirection(Direction d) {
    _boneDirection = d;
    MarkChanged();
}

void CharacterSpriteUpdater::SetPlaneDirection(Direction d) {
    _planeDirection = d;
    MarkChanged();
}

void CharacterSpriteUpdater::SetLookAtCameraMode(bool mode) {
    _isLookAtCameraMode = mode;
    MarkChanged();
}

void CharacterSpriteUpdater::Watch() {
    if (!_transform || _watching || !SpriteFollowers::Installed().Holds(this)) return;
    _transform->Watch(SpriteFollowers::Installed().marks(), _slot);
    _watching = true;
}

void CharacterSpriteUpdater::OnEnable() {
    Watch();  // from the second enabling on; the first watches at start
    MarkChanged();
}

void CharacterSpriteUpdater::OnStart() {
    _transform = &transform();
    _parentBone = _transform->parent();
    _baseScale = _transform->localScale();
    Watch();
    MarkChanged();
}

void CharacterSpriteUpdater::OnDisable() {
    if (!_watching) return;
    _transform->Unwatch();
    _watching = false;
}

namespace {

// An axis of a world rotation, as GetAxis reads it.
glm::vec3 AxisOf(const glm::quat& rotation, CharacterSpriteUpdater::Direction d) {
    using Direction = CharacterSpriteUpdater::Direction;
    switch (d) {
        case Direction::posX: return rotation * glm::vec3(1, 0, 0);
        case Direction::negX: return -(rotation * glm::vec3(1, 0, 0));
        case Direction::posY: return rotation * glm::vec3(0, 1, 0);
        case Direction::negY: return -(rotation * glm::vec3(0, 1, 0));
        case Direction::posZ: return rotation * glm::vec3(0, 0, 1);
        case Direction::negZ: return -(rotation * glm::vec3(0, 0, 1));
    }
    return glm::vec3(1.0f);
}

// The world rotation SetAxix gives; false for a value outside the enumeration.
bool AlignedRotation(CharacterSpriteUpdater::Direction d, const glm::vec3& v, glm::quat& rotation) {
    using Direction = CharacterSpriteUpdater::Direction;
    switch (d) {
        case Direction::posX:
        case Direction::negX: rotation = eng::FromToRotation(eng::WORLD_RIGHT, v); return true;
        case Direction::posY:
        case Direction::negY: rotation = eng::FromToRotation(eng::WORLD_UP, v); return true;
        case Direction::posZ:
        case Direction::negZ: rotation = eng::LookRotation(v, eng::WORLD_UP); return true;
    }
    return false;
}

}  // namespace

glm::vec3 CharacterSpriteUpdater::GetAxis(const eng::Transform& t, Direction d) { return AxisOf(t.rotation(), d); }

void CharacterSpriteUpdater::SetAxix(eng::Transform& t, Direction d, const glm::vec3& v) {
    glm::quat rotation;
    if (AlignedRotation(d, v, rotation)) t.SetRotation(rotation);
}

namespace {

// What the per-frame pass needs of FromToRotation and AngleAxis, made once.
const glm::quat HALF_TURN_X = eng::AngleAxis(180.0f, eng::WORLD_RIGHT);
const glm::quat HALF_TURN_Y = eng::AngleAxis(180.0f, eng::WORLD_UP);
const glm::quat HALF_TURN_Z = eng::AngleAxis(180.0f, eng::WORLD_FORWARD);
const glm::quat RIGHT_TO_LEFT = eng::FromToRotation(eng::WORLD_RIGHT, -eng::WORLD_RIGHT);
const glm::quat UP_TO_DOWN = eng::FromToRotation(eng::WORLD_UP, -eng::WORLD_UP);

// The screen-plane (x, y) part of one axis of a rotation: a column of its matrix.
glm::vec2 ScreenAxisOf(const glm::quat& q, CharacterSpriteUpdater::Direction d) {
    using Direction = CharacterSpriteUpdater::Direction;
    glm::vec2 axis;
    switch (d) {
        case Direction::posX:
        case Direction::negX: axis = {1.0f - 2.0f * (q.y * q.y + q.z * q.z), 2.0f * (q.x * q.y + q.w * q.z)}; break;
        case Direction::posY:
        case Direction::negY: axis = {2.0f * (q.x * q.y - q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)}; break;
        case Direction::posZ:
        case Direction::negZ: axis = {2.0f * (q.x * q.z + q.w * q.y), 2.0f * (q.y * q.z - q.w * q.x)}; break;
        default: return glm::vec2(1.0f);  // as GetAxis has it
    }
    const bool negative = d == Direction::negX || d == Direction::negY || d == Direction::negZ;
    return negative ? -axis : axis;
}

// FromToRotation(axis, (d, 0)) for the world x or y axis and a unit screen direction d, up to its
// length: for unit a and b that rotation is the normalized (1 + a.b, a x b), and a x b has only a
// z part in the screen plane. Parallel and antiparallel give what FromToRotation gives, unit.
glm::quat FromScreenAxis(bool fromX, const glm::vec2& d) {
    const float along = fromX ? d.x : d.y;
    if (along > eng::PARALLEL_DOT) return eng::IDENTITY_ROTATION;
    if (along < -eng::PARALLEL_DOT) return fromX ? RIGHT_TO_LEFT : UP_TO_DOWN;
    return glm::quat(1.0f + along, 0.0f, 0.0f, fromX ? d.y : -d.x);
}

template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool CharacterSpriteUpdater::FollowBone() {
    if (_isLookAtCameraMode) {
        _transform->SetRotation(eng::LookRotation(eng::WORLD_FORWARD, _transform->up()));
        return true;
    }
    if (!_parentBone) return false;

    // The bone's world rotation is read once: walking the parent chain is most of the cost.
    const glm::quat boneRotation = _parentBone->rotation();
    const bool onBone = _transform->parent() == _parentBone;
    if (_last.valid && onBone && SameBits(boneRotation, _last.bone) && _boneDirection == _last.boneDirection &&
        _planeDirection == _last.planeDirection && SameBits(_transform->localRotation(), _last.local) &&
        SameBits(_transform->localScale(), _last.scale))
        return false;
    const glm::vec2 onScreen = ScreenAxisOf(boneRotation, _boneDirection);
    const float length = glm::length(onScreen);
    const glm::vec2 direction = length > MIN_BONE_LENGTH ? onScreen * (1.0f / length) : glm::vec2(0.0f);
    // The world rotation SetAxix would give, up to its length (normalized once, below).
    glm::quat rotation = eng::IDENTITY_ROTATION;
    bool aligned = true;
    switch (_planeDirection) {
        case Direction::posX:
        case Direction::negX:
            if (direction != glm::vec2(0.0f)) rotation = FromScreenAxis(true, direction);
            break;
        case Direction::posY:
        case Direction::negY:
            if (direction != glm::vec2(0.0f)) rotation = FromScreenAxis(false, direction);
            break;
        case Direction::posZ:
        case Direction::negZ: rotation = eng::LookRotation(glm::vec3(direction, 0.0f), eng::WORLD_UP); break;
        default: aligned = false; break;
    }
    glm::quat local = _transform->localRotation();
    if (aligned) {
        // As SetRotation does, with the parent's rotation already at hand (a unit quaternion's
        // inverse is its conjugate).
        if (onBone) {
            local = glm::normalize(glm::conjugate(boneRotation) * rotation);
        } else {
            _transform->SetRotation(glm::normalize(rotation));
            local = _transform->localRotation();
        }
    }

    glm::vec3 scale = _baseScale;
    switch (_planeDirection) {
        case Direction::posX:
        case Direction::negX: scale.x *= length; break;
        case Direction::posY:
        case Direction::negY: scale.y *= length; break;
        case Direction::posZ:
        case Direction::negZ: scale.z *= length; break;
    }
    _transform->SetLocalScale(scale);

    if (_flipX) local = local * HALF_TURN_X;
    if (_flipY) local = local * HALF_TURN_Y;
    if (_flipZ) local = local * HALF_TURN_Z;
    _transform->SetLocalRotation(local);

    // Only an aligned pass on the bone is a function of the bone's rotation alone.
    _last.valid = aligned && onBone;
    _last.boneDirection = _boneDirection;
    _last.planeDirection = _planeDirection;
    _last.bone = boneRotation;
    _last.local = local;
    _last.scale = scale;
    return !_last.valid;
}
