/*
 * Runs one enemy from start-up to its loot. Init turns the serialized stat table into live stats
 * and health, joins the clip events and builds the state machine, for whose states the movement,
 * animation and attack operations are meant. Damage reaches the hero by two routes, the melee
 * clip's hit event and the landing of an arrow, while blows against the enemy go through
 * TakeDamage, which on death runs the ragdoll, the Dead state and OnDie in that order. Flights and
 * delayed calls can outlast the enemy, so their callbacks hold it through eng::Ref and test that
 * before use. Health at or below zero is the one mark of death that the attack and damage paths
 * consult.
 */
#include "BattleField/EnemyView.h"

#include "BattleField/CharacterSpriteUpdater.h"
#include "BattleField/FlyDamageInfo.h"
#include "BattleField/StaticDropItems/StaticDropObjectBase.h"
#include "BattleField/RagdollPart.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerAnimationEventsListener.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "GameCore/Stats/EquipmentData.h"
#include "Loot/LootDropIcon.h"
#include "Loot/LootDropIconUi.h"
#include "Managers/BattleManager.h"
#include "SaveModels/SaveGameModel.h"
#include "State/WarriorStateMachine/WarriorStateDead.h"
#include "State/WarriorStateMachine/WarriorStateIdle.h"
#include "State/WarriorStateMachine/WarriorStateMeleeAttack.h"
#include "State/WarriorStateMachine/WarriorStateMoveToEnemy.h"
#include "State/WarriorStateMachine/WarriorStateRangeAttack.h"
#include "State/WarriorStateMachine/WarriorStateStop.h"
#include "System/ComponentPoolFactory.h"
#include "System/SceneObjectsHolder.h"
#include "UI/Huds/EquipmentHud/EquipmentHudMediator.h"
#include "UI/MVP/UiManager.h"
#include "Utilites/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <utility>

namespace {
// Long trigger names would allocate if built from literals on every call.
const std::string MOVE_TRIGGER = "MoveTrigger";
const std::string IDLE_TRIGGER = "IdleTrigger";
const std::string STOP_TRIGGER = "StopTrigger";
const std::string ATTACK_TRIGGER = "AttackTrigger";
const std::string RANGE_ATTACK_TRIGGER = "RangeAttackTrigger";
const std::string DIE_TRIGGER = "DieTrigger";

constexpr float MIN_BLOW_SHARE = 0.25f;  // at least this share of every blow lands
constexpr glm::vec3 DAMAGE_NUMBER_START{0.0f, 2.0f, 0.0f};
constexpr glm::vec3 DAMAGE_NUMBER_END{0.0f, 5.5f, 0.0f};
// Added to the target position, so an arrow ends 2 units above the point it was shot at.
constexpr glm::vec3 ARROW_AIM{0.0f, 2.0f, 0.0f};
// Added to the midpoint of the flight, which lifts the path into a curve.
constexpr glm::vec3 ARROW_ARC{0.0f, 3.0f, 0.0f};

constexpr float RAGDOLL_SCALE = 1.3f;
constexpr float RAGDOLL_FORCE_MIN = 4.0f;
constexpr float RAGDOLL_FORCE_MAX = 8.0f;
constexpr glm::vec3 RAGDOLL_DIRECTION{0.0f, 1.0f, 2.0f};  // up and toward +z
constexpr float RAGDOLL_CONE = 45.0f;                      // degrees

constexpr int LOOT_ROLL_RANGE = 100;
constexpr int LOOT_NO_DROP_BELOW = 75;  // one kill in four drops
// The first 50 candidates are tested against the hero's equipment; the 51st is kept untested,
// which bounds the loop.
constexpr int LOOT_MAX_ATTEMPTS = 51;
constexpr float LOOT_SCATTER = 5.0f;  // world units around the enemy
constexpr float LOOT_JUMP_POWER = 1.5f;
constexpr float LOOT_JUMP_SECONDS = 0.5f;
constexpr float LOOT_FLIGHT_SECONDS = 0.5f;
constexpr float LOOT_FLIGHT_ARC = 250.0f;  // pixels
constexpr int LOOT_PATH_RESOLUTION = 10;
}  // namespace

// Takes over the references and the stat table without using them; the live stats, health and
// state machine come later, in Init.
EnemyView::EnemyView(Settings settings)
    : _lootDropIconPrefab(settings.lootDropIconPrefab),
      _lootDropIconWorldPrefab(settings.lootDropIconWorldPrefab),
      _arrowPool(settings.arrowPool),
      _enemyType(settings.enemyType),
      _animator(settings.animator),
      _animationEventsListener(settings.animationEventsListener),
      _statsDictionary(std::move(settings.statsDictionary)),
      _shootPoint(settings.shootPoint),
      _navMeshAgent(settings.navMeshAgent),
      _rootBones(settings.rootBones),
      _healthHolder(settings.healthHolder),
      additionalBoneParticle(settings.additionalBoneParticle) {}

EnemyView::~EnemyView() = default;

// The container pointer is kept beyond this call: InitStateMachine injects the states through it
// and the loot icons are instantiated with it. Injection therefore has to come before start-up, or
// the states are built without their services.
void EnemyView::Inject(eng::DiContainer& container) {
    // Outside a game scene some of these are unbound; the enemy then does without them.
    _container = &container;
    _save = container.TryResolve<SaveGameModel>();
    _config = container.TryResolve<Config>();
    _uiManager = container.TryResolve<UiManager>();
    _battleManager = container.TryResolve<BattleManager>();
    _playerController = container.TryResolve<PlayerController>();
    _sceneObjectsHolder = container.TryResolve<SceneObjectsHolder>();
}

// ---- properties ----------------------------------------------------------------------------

void EnemyView::SetCurrentHealth(float value) {
    // Stored before the event, so a listener that reads CurrentHealth sees the new value. Nothing
    // is clamped: 3 health less a blow of 8 leaves -5.
    _currentHealth = value;
    OnHealthChanged.Raise();
}

// A stat that is not in the set reads as 0, so an enemy without Armor or RangeDamage needs no
// special case.
float EnemyView::StatOf(StatsType type) const {
    const StatValue* stat = _stats.GetStat(type);
    return stat ? stat->Value() : 0.0f;
}

bool EnemyView::IsHaveRangeAttack() const { return StatOf(StatsType::RangeDamage) > 0.0f; }

// A speed of 0 gives 2.5 s, 0.5 gives 1.25 s and -2 gives 7.5 s. The upper clamp of 0.75 keeps the
// wait from falling below 0.625 s, however high the stat.
float EnemyView::AttackCooldown() const {
    return 2.5f - 2.5f * eng::Clamp(StatOf(StatsType::AttackSpeed), -2.0f, 0.75f);
}

glm::vec3 EnemyView::BodyPosition() const {
    glm::vec3 p = transform().position();
    p.y = 0.0f;
    return p;
}

WarriorState EnemyView::CurrentState() const {
    return _statemachine ? _statemachine->CurrentState() : WarriorState::Idle;
}

// ---- lifecycle -----------------------------------------------------------------------------

void EnemyView::OnStart() { Init(); }

// The order matters: stats come first because health is read from them, and the state machine
// comes last so that Idle begins with everything else in place.
void EnemyView::Init() {
    SetActiveHealthBar(false);

    // Emptied first, so without root bones the list holds no parts from an earlier start-up.
    _rigidbodyParts.clear();
    if (_rootBones) _rigidbodyParts = _rootBones->gameObject()->GetComponentsInChildren<eng::Rigidbody>();

    // The agent moves the enemy but must not turn it.
    if (_navMeshAgent) _navMeshAgent->updateRotation = false;

    // Starting from a fresh set keeps values of an earlier start-up from mixing with the current
    // table.
    _stats = ::Stats();
    for (const auto& [type, value] : _statsDictionary.ToDictionary()) _stats.ChangeStat(type, value, false);

    // The maximum is set before the current health, because setting the latter raises
    // OnHealthChanged and a listener may compare the two.
    SetMaxHealth(StatOf(StatsType::Health));
    SetCurrentHealth(MaxHealth());

    // The flag keeps a repeated Init from joining the same handlers again, and tells OnDestroy
    // whether there is anything to leave.
    if (_animationEventsListener && !_listenerJoined) {
        _animationEventsListener->OnHit.Add(this, &EnemyView::OnHitPlayer);
        _animationEventsListener->OnAttackAnimationEnd.Add(this, &EnemyView::OnAttackHitAnimationEnd);
        _animationEventsListener->OnDieAnimationEnd.Add(this, &EnemyView::OnDieAnimationCompleteHandler);
        _listenerJoined = true;
    }

    InitStateMachine();
}

// Builds six states bound to this enemy, injects five of them and the machine, then hands the
// states to the map. Injection has to come before the moves into the map, since a moved-from
// unique_ptr is empty.
void EnemyView::InitStateMachine() {
    auto idle = std::make_unique<WarriorStateIdle>(this);
    auto melee = std::make_unique<WarriorStateMeleeAttack>(this);
    auto move = std::make_unique<WarriorStateMoveToEnemy>(this);
    auto range = std::make_unique<WarriorStateRangeAttack>(this);
    auto dead = std::make_unique<WarriorStateDead>(this);
    auto stop = std::make_unique<WarriorStateStop>(this);  // needs nothing injected
    _statemachine = std::make_unique<EnumStateMachine<WarriorState>>();
    // Without a container the states still run, but with nothing injected.
    if (_container) {
        _container->InjectInto(*idle);
        _container->InjectInto(*melee);
        _container->InjectInto(*move);
        _container->InjectInto(*range);
        _container->InjectInto(*dead);
        _container->InjectInto(*_statemachine);
    }

    // Emplacing does not replace an existing key, so without this a second start-up would keep the
    // old states and drop the new ones.
    _states.clear();
    _states.emplace(WarriorState::Idle, std::move(idle));
    _states.emplace(WarriorState::MeleeAttack, std::move(melee));
    _states.emplace(WarriorState::MoveToEnemy, std::move(move));
    _states.emplace(WarriorState::RangeAttack, std::move(range));
    _states.emplace(WarriorState::Dead, std::move(dead));
    _states.emplace(WarriorState::Stop, std::move(stop));
    // Entered last, when the services are injected and the map is complete.
    _statemachine->Init(WarriorState::Idle, _states);
}

// Enabling can happen before start-up, when there is no machine yet to resume.
void EnemyView::OnEnable() {
    if (_statemachine) _statemachine->SetUpdatePause(false);
}

void EnemyView::OnDisable() {
    if (_statemachine) _statemachine->SetUpdatePause(true);
}

void EnemyView::OnDestroy() {
    // An enemy that never started has no machine and joined nothing.
    if (_statemachine) _statemachine->Dispose();
    // The handlers point at this enemy, so they have to leave the listener before the enemy is
    // gone.
    if (_animationEventsListener && _listenerJoined) {
        _animationEventsListener->OnHit.Remove(this, &EnemyView::OnHitPlayer);
        _animationEventsListener->OnAttackAnimationEnd.Remove(this, &EnemyView::OnAttackHitAnimationEnd);
        _animationEventsListener->OnDieAnimationEnd.Remove(this, &EnemyView::OnDieAnimationCompleteHandler);
        _listenerJoined = false;
    }
}

// ---- operations for the states ---------------------------------------------------------------

float EnemyView::UpdateMoveState(const glm::vec3& targetPosition) {
    // The distance comes from the transform, not from the agent, so the caller gets it even
    // without an agent.
    if (_navMeshAgent) _navMeshAgent->SetDestination(targetPosition);
    return glm::distance(transform().position(), targetPosition);
}

void EnemyView::EnableStop(bool isStop) {
    // TakeDamage disables the agent on death, so a later call from a state ends here instead of
    // touching a disabled agent.
    if (!_navMeshAgent || !_navMeshAgent->enabled()) return;
    if (_navMeshAgent->isStopped != isStop) _navMeshAgent->isStopped = isStop;
}

void EnemyView::SwitchState(WarriorState state) {
    // The machine exists only after Init; an earlier switch is logged and dropped, not remembered
    // for later.
    if (!_statemachine) {
        eng::LogError("Enemy {0} switched to {1} before it started", gameObject()->name, ToString(state));
        return;
    }
    _statemachine->SwitchState(state);
}

// Lifting the pause leads to Idle, not back to the state that was interrupted.
void EnemyView::DisableEnemy(bool isDisable) { SwitchState(isDisable ? WarriorState::Stop : WarriorState::Idle); }

// This and the next four operations do nothing without an animator, so the enemy's logic runs
// without one.
void EnemyView::MoveAnimation() {
    if (_animator) _animator->SetTrigger(MOVE_TRIGGER);
}
void EnemyView::IdleAnimation() {
    if (_animator) _animator->SetTrigger(IDLE_TRIGGER);
}
void EnemyView::StopAnimation() {
    if (_animator) _animator->SetTrigger(STOP_TRIGGER);
}
void EnemyView::DieAnimation() {
    if (_animator) _animator->SetTrigger(DIE_TRIGGER);
}
void EnemyView::SetAnimatorSpeed(float speed) {
    if (_animator) _animator->SetSpeed(speed);
}

void EnemyView::SetActiveHealthBar(bool isActive) {
    if (!_healthHolder) return;
    eng::SceneObject* holder = _healthHolder->gameObject();
    if (holder->activeSelf() != isActive) holder->SetActive(isActive);
}

void EnemyView::SetStatsDictionary(StatsTable statsDictionary) { _statsDictionary = std::move(statsDictionary); }

// ---- attacks -------------------------------------------------------------------------------

void EnemyView::StartAttackAnimation(const glm::vec3& targetPosition, float /*damage*/, bool isMelee,
                                     std::function<void()> OnComplete) {
    // A dead enemy starts no attack, and listeners hear nothing of it.
    if (IsDead()) return;
    OnStartAttackAnimation.Raise(isMelee);
    if (isMelee) {
        // Melee needs nothing more here: the clip's hit event brings the damage through
        // OnHitPlayer and its end event raises OnEndAttackAnimation. OnComplete is not used on
        // this route.
        if (_animator) _animator->SetTrigger(ATTACK_TRIGGER);
        return;
    }
    if (_animator) _animator->SetTrigger(RANGE_ATTACK_TRIGGER);
    ShootArrow(targetPosition, std::move(OnComplete));
}

// Takes an arrow from the pool, flies it along three points and deals the damage in the completion
// callback, so the hit falls ARROW_FLIGHT_TIME after the shot.
void EnemyView::ShootArrow(const glm::vec3& targetPosition, std::function<void()> OnComplete) {
    if (!_arrowPool) {
        eng::LogError("Enemy {0} shoots without an arrow pool", gameObject()->name);
        return;
    }
    // Without a shoot point the arrow starts at the enemy's own position.
    const glm::vec3 start = _shootPoint ? _shootPoint->position() : transform().position();
    eng::Transform* arrow = _arrowPool->Get<eng::Transform>();
    if (!arrow) return;
    // A pooled arrow may still be where its last flight ended, so it is moved to the start first.
    arrow->SetPosition(start);

    const glm::vec3 end = targetPosition + ARROW_AIM;
    // From a start of (0, 1, 0) to a target of (10, 0, 0), the end is (10, 2, 0), the plain
    // midpoint (5, 1.5, 0) and the raised one (5, 4.5, 0).
    const glm::vec3 middle = (start + end) * 0.5f + ARROW_ARC;
    // The enemy and the pool are captured as refs because either may be destroyed during the
    // flight.
    eng::tween::Path(*arrow, {start, middle, end}, ARROW_FLIGHT_TIME, ARROW_PATH_RESOLUTION)
        .SetEase(eng::Ease::Linear)
        .OnComplete([self = eng::Ref<EnemyView>(this), pool = eng::Ref<ComponentPoolFactory>(_arrowPool),
                     arrow, OnComplete = std::move(OnComplete)] {
            // The arrow lands even if its shooter died meanwhile, but not once the scene is gone.
            if (pool) pool->Release(arrow);
            EnemyView* enemy = self.Get();
            if (!enemy) return;
            // The stat is read now and not at the shot, so a change during the flight counts. The
            // damage comes before the end event and OnComplete, so both find the hit already
            // dealt.
            enemy->DamagePlayer(enemy->StatOf(StatsType::RangeDamage), false);
            enemy->OnEndAttackAnimation.Raise();
            if (OnComplete) OnComplete();
        });
}

void EnemyView::OnHitPlayer() {
    // Tested at the clip's hit event, not at the start of the attack, so a dodge begun during the
    // swing still avoids the blow, and an enemy killed in mid-swing deals none.
    if (IsDead() || IsPlayerInDodge()) return;
    DamagePlayer(StatOf(StatsType::MeleeDamage), true);
}

// An arrow raises the same event on landing, so listeners learn of the end of both kinds of attack
// in one place.
void EnemyView::OnAttackHitAnimationEnd() { OnEndAttackAnimation.Raise(); }

// Without a hero this is false, and DamagePlayer then does nothing.
bool EnemyView::IsPlayerInDodge() const { return _playerController && _playerController->IsInDodge(); }

void EnemyView::DamagePlayer(float damage, bool isMelee) {
    if (_playerController) _playerController->TakeDamage(damage, isMelee);
}

// ---- taking blows ----------------------------------------------------------------------------

void EnemyView::TakeDamage(float damage, bool isMelee) {
    // A dead enemy takes no more blows, so it dies (and rolls its loot) once.
    if (IsDead()) return;
    // With damage 20 the floor is 5: armour 12 lets 8 through, while armour 18 would leave 2 and
    // so the floor of 5 lands.
    const float floor = damage * MIN_BLOW_SHARE;
    const float dealt = damage - StatOf(StatsType::Armor) > floor ? damage - StatOf(StatsType::Armor) : floor;
    SetCurrentHealth(_currentHealth - dealt);
    ShowDamageNumber(dealt);
    OnDamageTaken.Raise(dealt, isMelee);
    // The killing blow has already shown its number and raised OnDamageTaken by this point; what
    // follows runs for that blow alone.
    if (!IsDead()) return;

    // Copied first, while the body parts still stand in the pose in which the blow caught them.
    DropEnemyParts();
    if (_statemachine) _statemachine->SwitchState(WarriorState::Dead);
    // Switched off after the state change, so the Dead state is entered with the agent still as it
    // was.
    if (_navMeshAgent) _navMeshAgent->SetEnabled(false);
    // Raised last, so listeners find the enemy in its final condition: parts hidden, state Dead
    // and agent off.
    OnDie.Raise(this);
}

// The number is decoration: without a holder, pool or pooled object it is skipped and the blow
// counts all the same.
void EnemyView::ShowDamageNumber(float damage) {
    ComponentPoolFactory* pool = _sceneObjectsHolder ? _sceneObjectsHolder->DamageFlyInfoPool() : nullptr;
    if (!pool) return;
    FlyDamageInfo* info = pool->Get<FlyDamageInfo>();
    if (!info) return;
    info->Setup(damage, transform().position() + DAMAGE_NUMBER_START, false);
    // The end is measured from height 0 and the start from the enemy's own height: an enemy at
    // height 1 has its number rise from 3 to 5.5. The refs cover a pool or number destroyed before
    // the flight ends.
    info->StartFly(BodyPosition() + DAMAGE_NUMBER_END,
                   [pool = eng::Ref<ComponentPoolFactory>(pool), info = eng::Ref<FlyDamageInfo>(info)] {
                       if (pool && info) pool->Release(info.Get());
                   });
}

// For each part, flings a scaled copy, hides the original and spawns the optional effect. A failed
// copy is logged and affects that copy alone; the part is still hidden and the effect still plays.
void EnemyView::DropEnemyParts() {
    eng::Engine& engine = eng::Engine::Current();
    eng::Random& rng = eng::Rng();
    for (eng::Rigidbody* part : _rigidbodyParts) {
        eng::Transform& partTransform = part->transform();
        // Read up front because the copy and the effect share this pose.
        const glm::vec3 position = partTransform.position();
        const glm::quat rotation = partTransform.rotation();

        auto* source = part->gameObject()->GetComponent<RagdollPart>();
        eng::Template* copyTemplate = source ? source->copyTemplate : nullptr;
        if (!copyTemplate) {
            eng::LogError("Ragdoll part {0} has no template to copy", part->gameObject()->name);
        } else if (eng::SceneObject* copy = engine.Instantiate(copyTemplate, position, rotation, nullptr)) {
            if (auto* updater = copy->GetComponentInChildren<CharacterSpriteUpdater>(true))
                updater->SetLookAtCameraMode(true);
            else
                eng::LogError("Ragdoll copy {0} has no CharacterSpriteUpdater", copy->name);
            // The copy has no parent, so this local scale is also its world scale: a part at 0.5
            // gives a copy at 0.65.
            copy->transform().SetLocalScale(partTransform.localScale() * RAGDOLL_SCALE);
            const float length = rng.Range(RAGDOLL_FORCE_MIN, RAGDOLL_FORCE_MAX);
            const glm::vec3 force = GetRandomVectorWithinAngle(RAGDOLL_DIRECTION, RAGDOLL_CONE, length);
            // Drawn into separate variables because C++ leaves the evaluation order of arguments
            // open; drawn inside the vec3 call, the values could land on different axes from one
            // build to another.
            const float tx = rng.Range(-1.0f, 1.0f);
            const float ty = rng.Range(-1.0f, 1.0f);
            const float tz = rng.Range(-1.0f, 1.0f);
            if (auto* body = copy->GetComponent<eng::Rigidbody>()) {
                // A kinematic body ignores forces, so this has to come before the impulses.
                body->SetKinematic(false);
                body->AddForce(force, eng::ForceMode::Impulse);
                body->AddTorque(glm::vec3(tx, ty, tz), eng::ForceMode::Impulse);
            } else {
                eng::LogError("Ragdoll copy {0} has no rigid body", copy->name);
            }
            // The copy is not a child of the enemy and would outlast it, so it gets its own timed
            // removal.
            engine.Destroy(copy, RAGDOLL_LIFETIME);
        }

        // Hidden, not destroyed, so the pointers in _rigidbodyParts stay valid.
        part->gameObject()->SetActive(false);

        if (additionalBoneParticle)
            if (eng::SceneObject* effect = engine.Instantiate(additionalBoneParticle, position, rotation, nullptr))
                engine.Destroy(effect, RAGDOLL_LIFETIME);
    }
}

// Picks a direction on the whole sphere and pulls it in when it lies outside the cone. With
// maxAngle 45, a pick at 90 degrees is turned halfway back (45 / 90) and ends on the rim, while
// one at 30 stays as it is. Picks from outside thus gather on the rim, so the spread over the cone
// is not even.
glm::vec3 EnemyView::GetRandomVectorWithinAngle(const glm::vec3& baseDir, float maxAngle, float length) {
    const glm::vec3 base = eng::Normalized(baseDir);
    glm::vec3 direction = eng::Rng().OnUnitSphere();
    const float lengths = glm::length(base) * glm::length(direction);
    float angle = 0.0f;
    // Rounding can push the cosine slightly past 1, for which acos gives NaN, hence the clamp. The
    // factor turns radians into degrees to match maxAngle. A zero baseDir leaves the angle at 0
    // and the pick unchanged.
    if (lengths >= 1e-15f) angle = std::acos(eng::Clamp(glm::dot(base, direction) / lengths, -1.0f, 1.0f)) * 57.29578f;
    // Outside the cone: onto its rim.
    if (angle > maxAngle) direction = eng::Slerp(base, direction, maxAngle / angle);
    return direction * length;
}

void EnemyView::OnDieAnimationCompleteHandler() {
    // The enemy stays visible for DISAPPEAR_DELAY after the clip. The ref covers an enemy
    // destroyed during that wait.
    eng::Tweens()
        .DelayedCall(
            DISAPPEAR_DELAY,
            [self = eng::Ref<EnemyView>(this)] {
                EnemyView* enemy = self.Get();
                if (!enemy) return;
                // Deactivated before the event, so listeners receive an enemy that is already
                // hidden.
                enemy->gameObject()->SetActive(false);
                enemy->OnDieAnimationComplete.Raise(enemy);
            },
            true)
        .SetTarget(this);
}

// ---- loot ----------------------------------------------------------------------------------

void EnemyView::DropLoot() {
    // A roll of 74 ends here and a roll of 75 goes on to a drop.
    if (eng::Rng().Range(0, LOOT_ROLL_RANGE) < LOOT_NO_DROP_BELOW) return;
    if (!_config || !_save) return;

    std::vector<LevelDropData> rows;
    for (const LevelDropData& row : _config->LevelDropData())
        if (row.StageIndex == _save->StageIndex && row.LevelIndex == _save->LocationIndex &&
            row.PoolType == PoolType::Ordinary)
            rows.push_back(row);
    // Without a row there is nothing to drop; the death goes on regardless.
    if (rows.empty()) {
        eng::LogError("No ordinary loot rows for location {0} stage {1}", _save->LocationIndex, _save->StageIndex);
        return;
    }

    // Draws again only while the candidate is a special item the hero already has. An ordinary
    // item ends the loop at once, and so does any item when there is no hero to ask.
    for (int attempt = 1; attempt <= LOOT_MAX_ATTEMPTS; ++attempt) {
        // The last candidate is taken whatever it is.
        if (attempt == LOOT_MAX_ATTEMPTS) eng::LogError("Too many attempts to get loot data, breaking loop.");
        const LevelDropData row = ListExtensions::GetRandomElement(rows);
        // Overwritten on each attempt, so LootData ends up with the item that is really dropped.
        _lootData = std::make_shared<EquipmentData>(row.EquipmentType, row.EquipmentLevel, 0);
        if (attempt == LOOT_MAX_ATTEMPTS) break;
        const bool alreadyHeld =
            _lootData->IsSpecial() && _playerController && _playerController->IsHaveEquipItem(*_lootData);
        if (!alreadyHeld) break;
    }
    DropItem(_lootData, {});
}

// Chains the world icon's jump to the screen icon's flight, with arrive as the common end of every
// route. When a visual step is unavailable, arrive is called directly, so a missing icon costs the
// animation and not the item.
void EnemyView::DropItem(std::shared_ptr<EquipmentData> item, LootArrival onArrived) {
    eng::Ref<EnemyView> self(this);
    // Each drop stores its own item, whatever the enemy drops after it.
    auto arrive = [self, hero = _playerController, item, onArrived = std::move(onArrived)] {
        // With the inventory full the item is lost.
        if (hero) hero->SetInventoryEquipment(item);
        // The hero is captured separately, so the item is stored even when the enemy is gone; the
        // event and onArrived are then skipped.
        if (EnemyView* enemy = self.Get()) {
            enemy->OnLootDroppedHandler(item);
            if (onArrived) onArrived();
        }
    };
    // Placed under the enemy's parent, so hiding the dead enemy does not hide the icon with it.
    LootDropIcon* worldIcon = _lootDropIconWorldPrefab && _container
                                  ? _container->Instantiate<LootDropIcon>(_lootDropIconWorldPrefab, transform().parent())
                                  : nullptr;
    if (!worldIcon) {
        arrive();
        return;
    }
    worldIcon->Setup(item);
    worldIcon->transform().SetPosition(transform().position());
    // The vector has length 1 in three dimensions and its height is dropped afterwards, so the
    // icon lands up to 5 units away, not always at 5: (0.6, 0.8, 0) lands 3 units along x.
    const glm::vec3 around = eng::Normalized(eng::Rng().InsideUnitSphere());
    const glm::vec3 landing =
        transform().position() + glm::vec3(LOOT_SCATTER * around.x, 0.0f, LOOT_SCATTER * around.z);
    eng::Ref<LootDropIcon> worldRef(worldIcon);
    eng::tween::Jump(worldIcon->transform(), landing, LOOT_JUMP_POWER, 1, LOOT_JUMP_SECONDS)
        .SetEase(eng::Ease::OutSine)
        .OnComplete([self, worldRef, item, landing, arrive = std::move(arrive)]() mutable {
            if (LootDropIcon* landed = worldRef.Get()) eng::Engine::Current().Destroy(landed->gameObject());
            EnemyView* enemy = self.Get();
            // The flight to the inventory needs the enemy's services; without the enemy the item
            // is stored at once.
            if (!enemy) {
                arrive();
                return;
            }
            enemy->FlyLootToInventory(item, landing, std::move(arrive));
        });
}

void EnemyView::FlyLootToInventory(const std::shared_ptr<EquipmentData>& item, glm::vec3 landing,
                                   std::function<void()> arrive) {
    eng::Transform* layer = _uiManager ? _uiManager->FlyIconHolderTransform() : nullptr;
    LootDropIconUi* icon = _lootDropIconPrefab && _container
                               ? _container->Instantiate<LootDropIconUi>(_lootDropIconPrefab, layer)
                               : nullptr;
    // The screen icon takes over where the world icon landed. If that point cannot be mapped to
    // the canvas, it flies from where it was created.
    if (icon) {
        icon->Setup(item);
        auto* rect = icon->gameObject()->GetComponent<eng::RectTransform>();
        glm::vec2 local(0.0f);
        if (rect && _sceneObjectsHolder && _sceneObjectsHolder->WorldToCanvasPoint(landing, local))
            rect->SetAnchoredPosition(local);
    }
    EquipmentHudMediator* hud = nullptr;
    // The HUD has to be open before it is fetched, because its chest icon is the target of the
    // flight.
    if (_uiManager) {
        if (!_uiManager->IsOpened<EquipmentHudMediator>())
            _uiManager->ShowAdditional<EquipmentHudMediator>(UiElementType::Hud);
        hud = _uiManager->GetHud<EquipmentHudMediator>();
    }
    eng::Transform* chest = hud ? hud->ChestIcon() : nullptr;
    // With no icon to fly or no chest to fly to, the leftover icon is removed and the item arrives
    // now.
    if (!icon || !chest) {
        if (icon) eng::Engine::Current().Destroy(icon->gameObject());
        arrive();
        return;
    }
    // Read after the icon was moved to the landing point, otherwise the flight would begin at its
    // old place.
    const glm::vec3 start = icon->transform().position();
    const glm::vec3 end = chest->position();
    const glm::vec3 control = StaticDropObjectBase::GetArcPoint(start, end, LOOT_FLIGHT_ARC);
    eng::Ref<eng::SceneObject> iconObject(icon->gameObject());
    eng::Sequence flight = eng::Tweens().NewSequence();
    // The liveness check ties the flight to the icon's object, whose transform it moves.
    flight
        .Append(eng::tween::Path(icon->transform(), {start, control, end}, LOOT_FLIGHT_SECONDS, LOOT_PATH_RESOLUTION)
                    .SetEase(eng::Ease::OutSine))
        .OnComplete([iconObject, arrive = std::move(arrive)] {
            // The item is stored before the icon goes. The icon is then looked up again through
            // its ref, since the handlers run by arrive may have removed it.
            arrive();
            if (eng::SceneObject* o = iconObject.Get()) eng::Engine::Current().Destroy(o);
        })
        .SetLivenessCheck(eng::tween::AliveWhile(icon->gameObject()));
}

// Passes on the item of this very drop; _lootData may hold a later one by the time the icon
// arrives.
void EnemyView::OnLootDroppedHandler(const std::shared_ptr<EquipmentData>& item) { OnLootDropped.Raise(item); }
