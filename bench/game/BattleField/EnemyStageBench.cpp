/*
 * Builds a battle stage by hand, without a scene installer, and measures its frames. The stage
 * registers templates, creates the timer driver, hero and damage number pool, binds the services
 * in a container and then makes the enemies from that container. After that, engine steps drive
 * everything: one component forwards them to the timer, another strikes the enemies. Both work
 * through pointers into the stage, so the engine has to go before the stage's other members.
 */
#include "BattleField/EnemyType.h"
#include "BattleField/EnemyView.h"
#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"
#include "Managers/BattleManager.h"
#include "SaveModels/SaveGameModel.h"
#include "System/ComponentPoolFactory.h"
#include "System/SceneObjectsHolder.h"
#include "System/Timer.h"
#include "bench/support/SteadyFrames.h"
#include "content/EnemyTemplates.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

// One frame of a stage: every enemy chases the hero stand-in and strikes it in melee or with
// arrows (states, agents, animators, arrow tweens), while the stand-in strikes one enemy every
// half second (damage numbers, blinks, health bars).
namespace {

struct TimerDriver : eng::Component {
    // The timer belongs to the stage; this component merely passes the engine's frame and fixed
    // steps on to it.
    explicit TimerDriver(Timer* t) : timer(t) {}
    void OnUpdate() override { timer->Update(); }
    void OnFixedUpdate() override { timer->FixedUpdate(); }
    Timer* timer;
};

// Strikes the enemies in turn at the hero's own pace; the blows are too weak to kill.
struct HeroStrikes : eng::Component {
    explicit HeroStrikes(std::vector<EnemyView*>* e) : enemies(e) {}
    void OnUpdate() override {
        cooldown -= eng::GameTime().deltaTime;
        // The cooldown starts at zero, so the first blow falls on the first update that has an
        // enemy to hit.
        if (cooldown > 0.0f || enemies->empty()) return;
        cooldown = PlayerController::ATTACK_COOLDOWN;
        (*enemies)[next++ % enemies->size()]->TakeDamage(0.01f, true);
    }
    std::vector<EnemyView*>* enemies;
    // Keeps counting up and is wrapped by the enemy count: with 10 enemies, blow number 10 (from
    // zero) lands on enemy 0 again.
    std::size_t next = 0;
    float cooldown = 0.0f;
};

// The list has seven entries, and the constructor picks with a literal i % 7: a kind added here is
// not used until that number changes too.
constexpr EnemyType KINDS[] = {EnemyType::PeasantWithClub,   EnemyType::CrossbowMan,      EnemyType::Knight,
                               EnemyType::PeasantWithFork,   EnemyType::PeasantWithStones, EnemyType::PeasantWithTorch,
                               EnemyType::SpearMan};

class Stage {
public:
    explicit Stage(int enemyCount) {
        // One process builds a stage for each benchmark size, so the resources of the previous one
        // are cleared before the templates are registered again.
        eng::Resources::Clear();
        RegisterEnemyTemplates();
        config.SetPlayerMeleeAttackDistance(1.8f);
        config.SetPlayerRangeAttackDistance(8.0f);
        config.SetPlayerSeeEnemyDistance(12.0f);

        engine->CreateObject("Timer")->AddComponent<TimerDriver>(&timer);
        heroView = engine->CreateObject("Hero")->AddComponent<PlayerView>();
        hero = std::make_unique<PlayerController>(heroView);
        // Keeps the hero alive through the run: a float of this size does not change when an
        // ordinary number is subtracted from it.
        hero->CurrentHealth(1e30f);

        auto* numbers = engine->CreateObject("DamageNumbers");
        ComponentPoolFactory::Settings pool;
        pool.prefab = eng::Resources::LoadTemplate(DAMAGE_FLY_INFO_TEMPLATE_PATH);
        pool.count = 8;
        pool.content = &numbers->transform();
        auto* damageNumbers = numbers->AddComponent<ComponentPoolFactory>(pool);
        SceneObjectsHolder::Settings scene;
        scene.PlayerView = heroView;
        scene.DamageFlyInfoPool = damageNumbers;
        holder = engine->CreateObject("SceneObjectsHolder")->AddComponent<SceneObjectsHolder>(scene);

        // The bindings take addresses of members, and all of them come before battle.Inject and
        // the enemy copies, which draw on this container.
        container.BindInstance(&timer);
        container.BindInstance(&config);
        container.BindInstance(&save);
        container.BindInstance(hero.get());
        container.BindInstance(&battle);
        container.BindInstance(holder);
        battle.Inject(container);

        // The fixed seed gives the same layout each time for a given enemy count, so runs can be
        // compared.
        eng::Random layout(1);
        for (int i = 0; i < enemyCount; ++i) {
            const std::string path = std::string(ENEMY_TEMPLATES_PATH) + ToString(KINDS[i % 7]);
            auto* enemy = container.Instantiate<EnemyView>(eng::Resources::LoadTemplate(path));
            const float angle = layout.Range(0.0f, 6.2831853f);
            // Places enemies beyond the melee distance of 1.8 and within the see distance of 12
            // set above, so they have some way to walk first.
            const float radius = layout.Range(3.0f, 11.0f);
            enemy->transform().SetPosition({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
            enemies.push_back(enemy);
        }
        // Added once the list is filled; the component keeps a pointer to the list, not a copy.
        engine->CreateObject("HeroStrikes")->AddComponent<HeroStrikes>(&enemies);
    }
    // Scene objects go before the services they use.
    ~Stage() { engine.reset(); }

    void Frame() { engine->Step(); }

private:
    // Declared first, so by member order alone it would be destroyed last, after the timer,
    // container and hero that its objects point to. The destructor resets it by hand for that
    // reason.
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
    Config config;
    Timer timer;
    SaveGameModel save;
    BattleManager battle;
    eng::DiContainer container;
    PlayerView* heroView = nullptr;
    std::unique_ptr<PlayerController> hero;
    SceneObjectsHolder* holder = nullptr;
    std::vector<EnemyView*> enemies;
};

void BM_EnemyStageFrame(benchmark::State& state) {
    auto stage = std::make_unique<Stage>(static_cast<int>(state.range(0)));
    // Ten seconds: everyone has closed in, every pool has grown to what it needs.
    MeasureSteadyFrames(state, *stage, 600);
    stage.reset();
}
// With 10 enemies the first three kinds appear twice and the others once.
BENCHMARK(BM_EnemyStageFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
