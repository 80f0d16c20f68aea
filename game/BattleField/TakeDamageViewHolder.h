#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {
class MeshRenderer;
class SpriteRenderer;
class Transform;
}  // namespace eng
class IDamagable;

// Makes a fighter's meshes blink white when it takes a hit, through each renderer's own
// "_BlinkColor" (white at the hit, black at rest). Needs an IWarriorView on its object.
class TakeDamageViewHolder : public eng::Component {
public:
    static constexpr float BLINK_HOLD = 0.05f;  // seconds at full white
    static constexpr float BLINK_FADE = 0.5f;   // seconds back to black

    TakeDamageViewHolder() = default;
    // spritesRoot: root of the meshes that blink; scene content, not owned, may be none.
    explicit TakeDamageViewHolder(eng::Transform* spritesRoot) : _spritesRoot(spritesRoot) {}

    // The blink; the amount and the kind of hit do not matter. Overlapping hits overlap blinks.
    void ShowDamageView(float damage, bool isMelee);

    void OnStart() override;
    void OnDestroy() override;

private:
    eng::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};  // kept for content; not read
    eng::Color _demageColor{1.0f, 0.0f, 0.0f, 1.0f};   // kept for content; not read
    eng::Transform* _spritesRoot = nullptr;
    std::vector<eng::SpriteRenderer*> _spriteRenderers;  // kept for content; not read
    // Collected on start: the active meshes at or under the root.
    std::vector<eng::Ref<eng::MeshRenderer>> _meshRenderers;
    IDamagable* _damagable = nullptr;  // the fighter on this object; not owned
};
