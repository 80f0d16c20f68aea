/*
 * Turns a table of enemy kinds and a shared table of body parts into templates for the enemies,
 * their loose body parts, the arrow and the damage number. Each builder creates an object and
 * attaches its components; the enemy builder also collects pointers in a settings struct that it
 * hands to the view. An enemy refers to its arrow and loose parts by resource path, so
 * registration puts those in place before the enemy itself. The path helpers serve both
 * registering and loading, which keeps the two sides in step.
 */
#include "content/EnemyTemplates.h"

#include "BattleField/CharacterSpriteUpdater.h"
#include "BattleField/EnemyType.h"
#include "BattleField/EnemyView.h"
#include "BattleField/FlyDamageInfo.h"
#include "BattleField/HealthBar.h"
#include "BattleField/RagdollPart.h"
#include "BattleField/TakeDamageViewHolder.h"
#include "BattleField/TutorEnemyView.h"
#include "GameCore/Player/PlayerAnimationEventsListener.h"
#include "System/ComponentPoolFactory.h"
#include "content/LootTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <array>
#include <vector>
#include <string>
#include <utility>

namespace {

using Direction = CharacterSpriteUpdater::Direction;

// One enemy's row. Speed stands apart from the stats because it goes to the navigation agent and
// not into the view's stats dictionary.
struct EnemyKind {
    EnemyType type;
    std::vector<std::pair<StatsType, float>> stats;
    float speed;  // agent, units per second
};

// Every kind's stat table; a kind without RangeDamage never shoots.
const std::array<EnemyKind, 7> ENEMY_KINDS{{
    {EnemyType::PeasantWithClub,
     {{StatsType::Health, 30.0f}, {StatsType::MeleeDamage, 5.0f}, {StatsType::AttackSpeed, 0.0f}},
     2.5f},
    {EnemyType::CrossbowMan,
     {{StatsType::Health, 25.0f},
      {StatsType::MeleeDamage, 3.0f},
      {StatsType::RangeDamage, 6.0f},
      {StatsType::AttackSpeed, -0.5f}},
     2.2f},
    {EnemyType::Knight,
     {{StatsType::Health, 80.0f},
      {StatsType::MeleeDamage, 10.0f},
      {StatsType::Armor, 4.0f},
      {StatsType::AttackSpeed, -0.2f}},
     2.0f},
    {EnemyType::PeasantWithFork,
     {{StatsType::Health, 35.0f}, {StatsType::MeleeDamage, 6.0f}, {StatsType::AttackSpeed, 0.2f}},
     2.6f},
    {EnemyType::PeasantWithStones,
     {{StatsType::Health, 25.0f},
      {StatsType::MeleeDamage, 3.0f},
      {StatsType::RangeDamage, 4.0f},
      {StatsType::AttackSpeed, 0.0f}},
     2.4f},
    {EnemyType::PeasantWithTorch,
     {{StatsType::Health, 30.0f}, {StatsType::MeleeDamage, 7.0f}, {StatsType::AttackSpeed, 0.1f}},
     2.5f},
    {EnemyType::SpearMan,
     {{StatsType::Health, 50.0f},
      {StatsType::MeleeDamage, 8.0f},
      {StatsType::Armor, 2.0f},
      {StatsType::AttackSpeed, 0.0f}},
     2.3f},
}};

// Beaten in a few blows, so that the tutorial's first fight is short.
const EnemyKind TUTOR_ENEMY_KIND{EnemyType::PeasantWithClub,
                                 {{StatsType::Health, 20.0f}, {StatsType::MeleeDamage, 5.0f}, {StatsType::AttackSpeed, 0.0f}},
                                 2.5f};

// The name serves as the bone's object name, the last piece of the sprite path and the suffix of
// the loose copy's template path, so renaming a part also changes the paths built from it.
struct BodyPart {
    const char* name;
    // Relative to the enemy's Body object; the loose copy does not use it.
    glm::vec3 localPosition;
    Direction boneDirection;
    Direction planeDirection;
};

// The sprite skeleton shared by every kind; pivots at ground height.
constexpr std::array<BodyPart, 6> BODY_PARTS{{
    {"Torso", {0.0f, 1.0f, 0.0f}, Direction::posY, Direction::posY},
    {"Head", {0.0f, 1.7f, 0.0f}, Direction::posY, Direction::posY},
    {"ArmL", {-0.35f, 1.1f, 0.0f}, Direction::negY, Direction::negY},
    {"ArmR", {0.35f, 1.1f, 0.0f}, Direction::negY, Direction::negY},
    {"LegL", {-0.15f, 0.45f, 0.0f}, Direction::negY, Direction::negY},
    {"LegR", {0.15f, 0.45f, 0.0f}, Direction::negY, Direction::negY},
}};

constexpr int ARROWS_PER_ENEMY = 3;
// Relative to the enemy's root: above the arms, which sit at 1.1, and 0.4 along z.
constexpr glm::vec3 SHOOT_POINT{0.0f, 1.4f, 0.4f};
// Relative to the enemy's root, 0.6 above the head bone at 1.7, so that the bar stands clear of
// the head.
constexpr glm::vec3 HEALTH_HOLDER{0.0f, 2.3f, 0.0f};
constexpr float STOPPING_DISTANCE = 0.5f;

eng::SceneObject* Child(const std::string& name, eng::SceneObject* parent) {
    return eng::Engine::Current().CreateObject(name, &parent->transform());
}

// For a Knight's head this gives "EnemySprites/Knight/Head". The sprite must have been registered
// under the same path.
std::string SpritePath(EnemyType type, const char* part) { return fmt::format("EnemySprites/{0}/{1}", ToString(type), part); }

// For a Knight's head this gives "Enemies/Parts/Knight_Head".
std::string PartTemplatePath(EnemyType type, const char* part) {
    return fmt::format("{0}{1}_{2}", ENEMY_PARTS_PATH, ToString(type), part);
}

// A sprite on a bone, with the blink property its shader carries (black at rest).
void AddPartLook(eng::SceneObject* object, EnemyType type, const BodyPart& part) {
    object->AddComponent<eng::SpriteRenderer>()->sprite = eng::Resources::LoadSprite(SpritePath(type, part.name));
    object->AddComponent<eng::MeshRenderer>()->SetColor("_BlinkColor", eng::Color{0.0f, 0.0f, 0.0f, 1.0f});
    CharacterSpriteUpdater::Settings sprite;
    sprite.boneDirection = part.boneDirection;
    sprite.planeDirection = part.planeDirection;
    object->AddComponent<CharacterSpriteUpdater>(sprite);
}

// The loose copy of a body part that is flung when the enemy dies.
eng::SceneObject* BuildPartCopy(EnemyType type, const BodyPart& part) {
    auto* root = eng::Engine::Current().CreateObject(fmt::format("{0}_{1}", ToString(type), part.name));
    // Kinematic at first, so gravity and forces do not move the copy until it is released.
    root->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    AddPartLook(root, type, part);
    return root;
}

eng::SceneObject* BuildArrow() {
    auto* root = eng::Engine::Current().CreateObject("Arrow");
    root->AddComponent<eng::SpriteRenderer>()->sprite = eng::Resources::LoadSprite("EnemySprites/Arrow");
    return root;
}

eng::SceneObject* BuildDamageFlyInfo() {
    auto* root = eng::Engine::Current().CreateObject("DamageFlyInfo");
    auto* label = Child("Amount", root)->AddComponent<eng::Text>();
    // A floating number must not catch presses meant for the controls under it.
    label->raycastTarget = false;
    root->AddComponent<FlyDamageInfo>(label);
    return root;
}

// Assembles one enemy from its row. The settings are filled step by step and moved into the view
// near the end, so whatever the view needs has to be assigned before that. The tutor flag changes
// just the object's name and the view's class; the weaker stats come from the row passed in.
eng::SceneObject* BuildEnemy(const EnemyKind& kind, bool tutor = false) {
    auto& engine = eng::Engine::Current();
    auto* root = engine.CreateObject(fmt::format("{0}Enemy_{1}", tutor ? "Tutor" : "", ToString(kind.type)));

    EnemyView::Settings settings;
    settings.enemyType = kind.type;
    settings.lootDropIconPrefab = eng::Resources::LoadTemplate(LOOT_DROP_ICON_UI_TEMPLATE_PATH);
    settings.lootDropIconWorldPrefab = eng::Resources::LoadTemplate(LOOT_DROP_ICON_TEMPLATE_PATH);
    // Entries are appended without a search for an existing key, so a stat listed twice in a row
    // would be stored twice.
    for (const auto& [type, value] : kind.stats) settings.statsDictionary.Items().emplace_back(type, value);

    auto* animator = root->AddComponent<eng::Animator>();
    animator->controllerPath = "Animators/Enemy";
    settings.animator = animator;
    settings.animationEventsListener = root->AddComponent<PlayerAnimationEventsListener>();

    auto* agent = root->AddComponent<eng::NavMeshAgent>();
    agent->speed = kind.speed;
    agent->stoppingDistance = STOPPING_DISTANCE;
    settings.navMeshAgent = agent;

    // Groups the bones under one transform, which both the view and TakeDamageViewHolder receive.
    auto* body = Child("Body", root);
    settings.rootBones = &body->transform();
    for (const BodyPart& part : BODY_PARTS) {
        auto* bone = Child(part.name, body);
        bone->transform().SetLocalPosition(part.localPosition);
        // Gravity and forces do not move a kinematic body, so a living enemy's bones stay where
        // their transforms put them.
        bone->AddComponent<eng::Rigidbody>()->SetKinematic(true);
        // Each bone carries the template of its own loose copy, found by the path that
        // registration used.
        bone->AddComponent<RagdollPart>(eng::Resources::LoadTemplate(PartTemplatePath(kind.type, part.name)));
        AddPartLook(bone, kind.type, part);
    }

    auto* shootPoint = Child("ShootPoint", root);
    shootPoint->transform().SetLocalPosition(SHOOT_POINT);
    settings.shootPoint = &shootPoint->transform();

    // Ranged means that RangeDamage is listed with a value above zero. CrossbowMan with 6 and
    // PeasantWithStones with 4 qualify; Knight has no such entry, and an entry of 0 would not
    // count either.
    const bool ranged = [&] {
        for (const auto& [type, value] : kind.stats)
            if (type == StatsType::RangeDamage && value > 0.0f) return true;
        return false;
    }();
    // For the other kinds arrowPool is left as the settings struct initialises it.
    if (ranged) {
        ComponentPoolFactory::Settings pool;
        pool.prefab = eng::Resources::LoadTemplate(ARROW_TEMPLATE_PATH);
        pool.count = ARROWS_PER_ENEMY;
        settings.arrowPool = Child("ArrowPool", root)->AddComponent<ComponentPoolFactory>(pool);
    }

    auto* healthHolder = Child("HealthHolder", root);
    healthHolder->transform().SetLocalPosition(HEALTH_HOLDER);
    // The view gets the holder, while HealthBar gets the slider inside it.
    auto* slider = Child("HealthSlider", healthHolder)->AddComponent<eng::Slider>();
    settings.healthHolder = &healthHolder->transform();

    // The move leaves the settings spent in either branch, so the lines after it use the local
    // pointers and not the struct.
    if (tutor)
        root->AddComponent<TutorEnemyView>(std::move(settings));
    else
        root->AddComponent<EnemyView>(std::move(settings));
    root->AddComponent<HealthBar>(slider);
    root->AddComponent<TakeDamageViewHolder>(&body->transform());
    return root;
}

}  // namespace

void RegisterEnemyTemplates() {
    eng::Resources::RegisterSprite("EnemySprites/Arrow");
    eng::Resources::RegisterTemplate(ARROW_TEMPLATE_PATH, eng::Template::Make("Arrow", BuildArrow));
    eng::Resources::RegisterTemplate(DAMAGE_FLY_INFO_TEMPLATE_PATH,
                                     eng::Template::Make("DamageFlyInfo", BuildDamageFlyInfo));
    // The builders below capture kind and part by reference. That holds after the loops end
    // because both refer to elements of tables with static lifetime; looping over copies would
    // leave the builders with dangling references.
    for (const EnemyKind& kind : ENEMY_KINDS) {
        for (const BodyPart& part : BODY_PARTS) {
            // Seven kinds with six parts each give 42 sprites and 42 loose-part templates.
            eng::Resources::RegisterSprite(SpritePath(kind.type, part.name));
            const std::string path = PartTemplatePath(kind.type, part.name);
            eng::Resources::RegisterTemplate(path, eng::Template::Make(path, [&kind, &part] {
                                                 return BuildPartCopy(kind.type, part);
                                             }));
        }
        // The enemy's path is the prefix plus the type's name, for example "Enemies/Knight".
        const std::string path = fmt::format("{0}{1}", ENEMY_TEMPLATES_PATH, ToString(kind.type));
        eng::Resources::RegisterTemplate(path, eng::Template::Make(path, [&kind] { return BuildEnemy(kind); }));
    }
    // Needs no sprites or part templates of its own: its type is PeasantWithClub, whose parts the
    // loop has already registered.
    eng::Resources::RegisterTemplate(TUTOR_ENEMY_TEMPLATE_PATH, eng::Template::Make(TUTOR_ENEMY_TEMPLATE_PATH, [] {
                                         return BuildEnemy(TUTOR_ENEMY_KIND, true);
                                     }));
}
