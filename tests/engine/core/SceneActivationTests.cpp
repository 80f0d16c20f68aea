/*
 * Runs small scenes through the engine and compares the order of installing, injecting, component
 * callbacks, service start-up and disposal. Both scene names share one builder, so a switch from A
 * to B shows the old scope being taken down and the same set-up running again. Services and
 * components all write to the fixture's log through a global pointer, which is set before any
 * scene is booted.
 */
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "support/EngineFixture.h"

using Log = std::vector<std::string>;

namespace {

// Scene builders and container-made services take no log argument, so they reach the current
// test's log through this. The fixture's constructor points it at that test's own log.
Log* g_out = nullptr;

struct Service : eng::IInitializable, eng::IDisposable {
    std::string id;
    explicit Service(std::string n) : id(std::move(n)) {}
    void Initialize() override { g_out->push_back(id + " Initialize"); }
    void Dispose() override { g_out->push_back(id + " Dispose"); }
};
struct First : Service {
    First() : Service("First") {}
};
struct Second : Service {
    Second() : Service("Second") {}
};

// Records callbacks and whether its injection had happened when they ran.
struct Probe : eng::Component {
    // Stays null until Inject runs, which lets OnCreate tell whether injection came first.
    First* first = nullptr;
    void Inject(eng::DiContainer& c) override {
        first = c.Resolve<First>();
        g_out->push_back("Probe Inject");
    }
    void OnCreate() override { g_out->push_back(first ? "Probe Create injected" : "Probe Create"); }
    void OnEnable() override { g_out->push_back("Probe Enable"); }
    void OnStart() override { g_out->push_back("Probe Start"); }
    void OnDisable() override { g_out->push_back("Probe Disable"); }
    void OnDestroy() override { g_out->push_back("Probe Destroy"); }
};

struct Installer : eng::MonoInstaller {
    // The order of the bindings shows in the log: Initialize runs First then Second, and Dispose
    // runs the other way round.
    void InstallBindings(eng::DiContainer& c) override {
        g_out->push_back("Install");
        c.BindNew<First>();
        c.BindNew<Second>();
    }
};

void BuildGameScene() {
    auto& e = eng::Engine::Current();
    auto* scope = e.CreateObject("Scope");
    scope->AddComponent<eng::SceneContext>();
    scope->AddComponent<Installer>();
    e.CreateObject("Probe")->AddComponent<Probe>();
}

class SceneActivation : public EngineTest {
protected:
    SceneActivation() {
        g_out = &events;
        eng::Engine::RegisterScene("A", BuildGameScene);
        eng::Engine::RegisterScene("B", BuildGameScene);
        // Marks the point where sceneLoaded is raised: after the scene's objects are enabled and
        // before the services are initialized.
        engine->sceneLoaded.Add(this, [this](eng::Scene* s, eng::LoadSceneMode) {
            events.push_back("Loaded " + s->name);
        });
    }
};

}  // namespace

TEST_F(SceneActivation, FirstSceneRunsTheDocumentedOrder) {
    E().Boot("A");
    // Start is absent here because booting runs no frame; it comes with the first step.
    EXPECT_EQ(events, (Log{"Install", "Probe Inject", "Probe Create injected", "Probe Enable", "Loaded A",
                           "First Initialize", "Second Initialize"}));
    events.clear();
    E().Step();
    EXPECT_EQ(events, (Log{"Probe Start"}));
}

TEST_F(SceneActivation, NextSceneDisposesOldScopeBeforeItsObjectsGo) {
    E().Boot("A");
    E().Step();
    events.clear();
    auto op = E().LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Holds the load at 0.9, reached in two steps of 0.45. Until the flag is set again no number
    // of frames finishes it, and the old scene gets no callback.
    op->allowSceneActivation = false;
    E().Step();
    EXPECT_FLOAT_EQ(op->progress, 0.45f);
    E().Step();
    EXPECT_EQ(op->progress, 0.9f);
    E().RunFrames(3);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(events.empty());
    op->allowSceneActivation = true;
    E().Step();
    EXPECT_TRUE(op->isDone);
    // The old services go first, last bound first, while the old probe still exists, so they can
    // still reach scene objects as they shut down. Then the old objects go, and the new scene
    // repeats the order of a first boot.
    EXPECT_EQ(events, (Log{"Second Dispose", "First Dispose", "Probe Disable", "Probe Destroy", "Install",
                           "Probe Inject", "Probe Create injected", "Probe Enable", "Loaded B", "First Initialize",
                           "Second Initialize"}));
    EXPECT_EQ(E().GetActiveScene()->name, "B");
}

TEST_F(SceneActivation, UnknownSceneIsAnErrorAndNoLoad) {
    E().Boot("A");
    // No operation is handed back for an unknown name, so a caller has to test the result before
    // using it.
    EXPECT_EQ(E().LoadSceneAsync("Nope"), nullptr);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST_F(SceneActivation, PersistentObjectSurvivesLoads) {
    E().Boot("A");
    auto* keep = E().CreateObject("Keep");
    E().DontDestroyOnLoad(keep);
    // A Ref reads as none once its object is destroyed, which a raw pointer could not show.
    eng::Ref<eng::SceneObject> ref(keep);
    auto op = E().LoadSceneAsync("B");
    E().RunFrames(4);
    // Asserted first: before the switch is done, the object would be there in any case and the
    // check below would prove nothing.
    ASSERT_TRUE(op->isDone);
    EXPECT_TRUE(ref);
}
