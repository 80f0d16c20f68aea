/*
 * Blinks a fighter's meshes white when it takes damage and fades them back to black. On start it
 * looks up the fighter through the view on its own object, subscribes the blink to the damage
 * event and gathers the renderers under the root. After that the event alone drives the work, and
 * destruction ends the subscription.
 */
#include "BattleField/TakeDamageViewHolder.h"

#include "Interfaces/IDamagable.h"
#include "Interfaces/IWarriorView.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"

#include <string>

namespace {
const std::string BLINK_COLOR = "_BlinkColor";
constexpr eng::Color BLINK_ON{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 BLINK_OFF{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void TakeDamageViewHolder::OnStart() {
    IWarriorView* view = gameObject()->GetComponent<IWarriorView>();
    _damagable = view ? view->Damagable() : nullptr;
    if (_damagable)
        _damagable->OnDamageTaken.Add(this, &TakeDamageViewHolder::ShowDamageView);
    else
        eng::LogError("TakeDamageViewHolder on {0} finds no fighter", gameObject()->name);

    _meshRenderers.clear();
    // The subscription above is already made, so without a root a hit simply walks an empty list.
    if (!_spritesRoot) return;
    for (eng::MeshRenderer* renderer : _spritesRoot->gameObject()->GetComponentsInChildren<eng::MeshRenderer>())
        _meshRenderers.emplace_back(renderer);
}

void TakeDamageViewHolder::ShowDamageView(float /*damage*/, bool /*isMelee*/) {
    for (const eng::Ref<eng::MeshRenderer>& ref : _meshRenderers) {
        eng::MeshRenderer* renderer = ref.Get();
        if (!renderer) continue;
        renderer->SetColor(BLINK_COLOR, BLINK_ON);
        eng::TweenManager& tweens = eng::Tweens();
        eng::Tween fade = tweens.To<glm::vec4>([ref] { return ref->GetColor(BLINK_COLOR).ToVec4(); },
                                               [ref](glm::vec4 c) { ref->SetColor(BLINK_COLOR, eng::Color::FromVec4(c)); },
                                               BLINK_OFF, BLINK_FADE);
        // Runs 0.05 s of white, then 0.5 s of fade. The fade's lambdas dereference ref unchecked,
        // so the liveness check is what reports a renderer destroyed within those 0.55 s.
        tweens.NewSequence()
            .AppendInterval(BLINK_HOLD)
            .Append(fade)
            .SetTarget(renderer)
            .SetLivenessCheck([ref] { return static_cast<bool>(ref); });
    }
}

void TakeDamageViewHolder::OnDestroy() {
    if (_damagable) _damagable->OnDamageTaken.Remove(this, &TakeDamageViewHolder::ShowDamageView);
    _damagable = nullptr;
}
