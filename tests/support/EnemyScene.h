/*
 * Sets up a small battlefield in a fresh engine and builds enemies in it. The constructor creates
 * the hero, the damage numbers and the scene holder and binds them with the services into the
 * container, through which MakeEnemy then instantiates each enemy. Time moves only when the engine
 * is stepped, and TimerDriver passes those ticks on to the timer. The services are members of the
 * fixture while the scene objects belong to the engine, so the engine has to go first at teardown.
 */
#pragma once

#include "BattleField/CharacterSpriteUpdater.h"
#include "BattleField/EnemyView.h"
#include "BattleField/RagdollPart.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerAnimationEventsListener.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "Managers/BattleManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/ComponentPoolFactory.h"
#include "System/SceneObjectsHolder.h"
#include "System/Timer.h"
#include "content/EnemyTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/di/DiContainer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

#include <memory>
#include <utility>
#include <vector>

// Drives the frame-tick hub from the engine's every-frame callback, as the boot object does.
struct TimerDriver : eng::Component {
    // The timer is borrowed, so it must outlive this component.
    explicit TimerDriver(Timer* t) : timer(t) {}
    void OnUpdate() override { timer->Update(); }
    void OnFixedUpdate() override { timer->FixedUpdate(); }
    Timer* timer;
};

// A battlefield with a hero stand-in at the origin (100 health, no armour, not initialized), the
// battle service answering distances, the damage-number pool, and enemies built through the
// container as a scene would. Frames are 0.125 s. Reach: melee 1.8, ranged 8, sight 12.
class EnemyScene : public EngineTest {
protected:
    static constexpr float M = 1.8f;
    static constexpr float R = 8.0f;
    static constexpr float S = 12.0f;

    // Describes one enemy; a test changes just the fields it needs. The default position is 20
    // from the hero, beyond the sight distance of 12. The particle template is borrowed and may be
    // null.
    struct EnemySetup {
        std::vector<std::pair<StatsType, float>> stats{{StatsType::Health, 20.0f}};
        glm::vec3 position{20.0f, 0.0f, 0.0f};  // out of sight
        bool arrows = false;
        int parts = 0;
        eng::Template* boneParticle = nullptr;
    };

    EnemyScene() {
        // 0.125 is exact in binary, so adding frames gathers no rounding error: eight of them make
        // exactly 1.
        E().time().frameStep = 0.125f;
        RegisterEnemyTemplates();
        config.SetPlayerMeleeAttackDistance(M);
        config.SetPlayerRangeAttackDistance(R);
        config.SetPlayerSeeEnemyDistance(S);

        E().CreateObject("Timer")->AddComponent<TimerDriver>(&timer);
        heroView = E().CreateObject("Hero")->AddComponent<PlayerView>();
        hero = std::make_unique<PlayerController>(heroView);
        hero->CurrentHealth(100.0f);

        auto* numbers = E().CreateObject("DamageNumbers");
        ComponentPoolFactory::Settings pool;
        // Loaded by path from the resources, which the base fixture empties for each test.
        pool.prefab = eng::Resources::LoadTemplate(DAMAGE_FLY_INFO_TEMPLATE_PATH);
        pool.content = &numbers->transform();
        damageNumbers = numbers->AddComponent<ComponentPoolFactory>(pool);
        SceneObjectsHolder::Settings scene;
        scene.PlayerView = heroView;
        scene.DamageFlyInfoPool = damageNumbers;
        holder = E().CreateObject("SceneObjectsHolder")->AddComponent<SceneObjectsHolder>(scene);

        // The container is given plain pointers, so whatever is bound here has to live as long as
        // the enemies built from it.
        container.BindInstance(&timer);
        container.BindInstance(&config);
        container.BindInstance(&save);
        container.BindInstance(hero.get());
        container.BindInstance(&battle);
        container.BindInstance(holder);
        battle.Inject(container);  // the screens and the boot object stay unbound here
        // Drops anything logged during setup, so a test sees only its own messages.
        log.Clear();

        // The copy gets a kinematic body and a sprite updater like the parts in BuildEnemy, but no
        // RagdollPart.
        partTemplate = eng::Template::Make("Part", [] {
            auto* o = eng::Engine::Current().CreateObject("PartCopy");
            o->AddComponent<eng::Rigidbody>()->SetKinematic(true);
            o->AddComponent<CharacterSpriteUpdater>();
            return o;
        });
    }
    // The engine is held by the base class, so without this line it would outlive the timer, the
    // battle service and the other members here. The base destructor's own reset then finds an
    // empty pointer and does nothing.
    ~EnemyScene() override { engine.reset(); }  // scene objects go before the services they use

    // Wraps BuildEnemy in a template so that the container creates the enemy. The setup is copied
    // into the builder, so the caller's may be a temporary, and each call makes a template of its
    // own, kept in templates.
    EnemyView* MakeEnemy(const EnemySetup& setup) {
        auto t = eng::Template::Make("Enemy", [this, setup] { return BuildEnemy(setup); });
        templates.push_back(t);
        eng::SceneObject* root = container.InstantiateTemplate(t.get());
        return root->GetComponent<EnemyView>();
    }

    void PlaceHero(const glm::vec3& p) { heroView->transform().SetPosition(p); }
    // Steps whole frames until the time is covered, rounding up: 0.3 s takes three frames, or
    // 0.375 s, and 0 s takes none.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += E().time().frameStep) E().Step();
    }
    static eng::Animator* AnimatorOf(EnemyView* e) { return e->gameObject()->GetComponent<eng::Animator>(); }
    static eng::NavMeshAgent* AgentOf(EnemyView* e) { return e->gameObject()->GetComponent<eng::NavMeshAgent>(); }
    static PlayerAnimationEventsListener* ListenerOf(EnemyView* e) {
        return e->gameObject()->GetComponent<PlayerAnimationEventsListener>();
    }
    // Finds the child by the name that BuildEnemy gives it, so the two must change together.
    static eng::SceneObject* HealthHolderOf(EnemyView* e) {
        return e->transform().Find("HealthHolder")->gameObject();
    }
    // BuildEnemy adds this pool only when the setup asks for arrows.
    static ComponentPoolFactory* ArrowsOf(EnemyView* e) {
        return e->gameObject()->GetComponentInChildren<ComponentPoolFactory>(true);
    }

    Config config;
    Timer timer;
    SaveGameModel save;
    BattleManager battle;
    eng::DiContainer container;
    PlayerView* heroView = nullptr;
    std::unique_ptr<PlayerController> hero;
    ComponentPoolFactory* damageNumbers = nullptr;
    SceneObjectsHolder* holder = nullptr;
    // Parts receive this as a plain pointer, so the fixture owns the template for the whole test.
    std::shared_ptr<eng::Template> partTemplate;
    std::shared_ptr<eng::Template> arrowTemplate = eng::Template::Make("Arrow", [] {
        return eng::Engine::Current().CreateObject("Arrow");
    });
    // Keeps each enemy's template alive after MakeEnemy returns.
    std::vector<std::shared_ptr<eng::Template>> templates;

private:
    // Creates the objects and components first and the EnemyView last, because its settings carry
    // pointers to all of them. Child names matter where the helpers above search by name.
    eng::SceneObject* BuildEnemy(const EnemySetup& setup) {
        auto& e = eng::Engine::Current();
        auto* root = e.CreateObject("Enemy");
        root->transform().SetPosition(setup.position);
        EnemyView::Settings s;
        for (const auto& [type, value] : setup.stats) s.statsDictionary.Items().emplace_back(type, value);
        s.animator = root->AddComponent<eng::Animator>();
        s.animator->controllerPath = "Animators/Enemy";
        s.animationEventsListener = root->AddComponent<PlayerAnimationEventsListener>();
        s.navMeshAgent = root->AddComponent<eng::NavMeshAgent>();
        auto* body = e.CreateObject("Body", &root->transform());
        s.rootBones = &body->transform();
        for (int i = 0; i < setup.parts; ++i) {
            auto* part = e.CreateObject("Part", &body->transform());
            // Height and scale grow with the index, so parts can be told apart: the third, i = 2,
            // sits at 2.5 with scale 3.
            part->transform().SetLocalPosition({0.0f, 0.5f + i, 0.0f});
            part->transform().SetLocalScale(glm::vec3(1.0f + i));
            part->AddComponent<eng::Rigidbody>()->SetKinematic(true);
            part->AddComponent<RagdollPart>(partTemplate.get());
            part->AddComponent<CharacterSpriteUpdater>();
        }
        auto* shoot = e.CreateObject("ShootPoint", &root->transform());
        shoot->transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
        s.shootPoint = &shoot->transform();
        if (setup.arrows) {
            ComponentPoolFactory::Settings pool;
            pool.prefab = arrowTemplate.get();
            // Without arrows this block is skipped and arrowPool keeps its default.
            pool.count = 1;
            s.arrowPool = e.CreateObject("Arrows", &root->transform())->AddComponent<ComponentPoolFactory>(pool);
        }
        s.healthHolder = &e.CreateObject("HealthHolder", &root->transform())->transform();
        s.additionalBoneParticle = setup.boneParticle;
        root->AddComponent<EnemyView>(std::move(s));
        return root;
    }
};
