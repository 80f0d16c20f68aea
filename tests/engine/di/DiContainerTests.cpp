/*
 * Checks how DiContainer creates, injects, starts and ends what is bound to it, how a child
 * container falls back on its parent, and that a template copy is injected before OnCreate. A and
 * B point at each other and write their lifecycle calls to one shared log, so a single comparison
 * covers both the order and the number of calls.
 */
#include "engine/di/DiContainer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// A and B write through this pointer without a null check, so a test must set it before their
// callbacks run.
std::vector<std::string>* g_log = nullptr;

struct IDamage {
    virtual ~IDamage() = default;
    virtual int Damage() = 0;
};
struct B;
struct A : eng::IInitializable, eng::IDisposable, IDamage {
    B* b = nullptr;
    void Inject(eng::DiContainer& c);
    void Initialize() override { g_log->push_back("A Initialize"); }
    void Dispose() override { g_log->push_back("A Dispose"); }
    int Damage() override { return 7; }
};
struct B : eng::IInitializable, eng::IDisposable {
    A* a = nullptr;
    int arg;
    explicit B(int x) : arg(x) {}
    void Inject(eng::DiContainer& c) { a = c.Resolve<A>(); }
    void Initialize() override { g_log->push_back("B Initialize"); }
    void Dispose() override { g_log->push_back("B Dispose"); }
};
// Defined down here because B is only declared where A is defined.
void A::Inject(eng::DiContainer& c) { b = c.Resolve<B>(); }

struct Config {
    int value = 3;
};

}  // namespace

TEST(DiContainer, CyclesResolveLifecyclesRunInBindingOrderAndDisposeOnce) {
    std::vector<std::string> log;
    g_log = &log;
    eng::DiContainer c;
    c.BindNew<A>().AlsoAs<IDamage>();
    int created = 0;
    c.BindNew<B>(5).OnCreated([&](eng::DiContainer&, B& b) { created = b.arg; });
    B* b = c.Resolve<B>();  // creates B, whose injection creates A, which receives B
    A* a = c.Resolve<A>();
    EXPECT_EQ(b->a, a);
    EXPECT_EQ(a->b, b);
    EXPECT_EQ(created, 5);
    EXPECT_EQ(c.Resolve<IDamage>()->Damage(), 7);
    // B was resolved first, yet A initializes first: the order of binding counts, not that of
    // creation.
    c.Start();
    c.End();
    // The second End must add nothing to the log.
    c.End();
    EXPECT_EQ(log, (std::vector<std::string>{"A Initialize", "B Initialize", "B Dispose", "A Dispose"}));
}

TEST(DiContainer, ChildSeesParentAndProjectLookupWorks) {
    eng::LogCapture capture;
    Config config;
    eng::DiContainer project;
    project.BindInstance(&config);
    eng::DiContainer::SetProject(&project);
    eng::DiContainer scene(&project);
    EXPECT_EQ(scene.Resolve<Config>(), &config);
    EXPECT_EQ(eng::DiContainer::ProjectResolve<Config>(), &config);
    EXPECT_EQ(scene.Resolve<eng::DiContainer>(), &scene);
    // A is bound in neither container; this lookup returns null and logs the one error counted
    // next.
    EXPECT_EQ(project.Resolve<A>(), nullptr);
    EXPECT_EQ(capture.Count(eng::LogLevel::Error), 1);
    // The project pointer is static while project is a local, so it is cleared before project goes
    // out of scope.
    eng::DiContainer::SetProject(nullptr);
}

namespace {
struct Injected : eng::Component {
    Config* config = nullptr;
    bool sawConfigOnCreate = false;
    void Inject(eng::DiContainer& c) override { config = c.Resolve<Config>(); }
    void OnCreate() override { sawConfigOnCreate = config != nullptr; }
};
}  // namespace

TEST_F(EngineTest, TemplateCopyIsInjectedBeforeItsCallbacks) {
    Config config;
    eng::DiContainer c;
    c.BindInstance(&config);
    auto t = eng::Template::Make("T", [] {
        auto* root = eng::Engine::Current().CreateObject("Root");
        auto* child = eng::Engine::Current().CreateObject("Child", &root->transform());
        // The component sits on the child, so injection has to reach below the copy's root.
        child->AddComponent<Injected>();
        return root;
    });
    auto* root = c.InstantiateTemplate(t.get());
    ASSERT_NE(root, nullptr);
    auto* inj = root->GetComponentInChildren<Injected>();
    ASSERT_NE(inj, nullptr);
    EXPECT_TRUE(inj->sawConfigOnCreate);
}

TEST(DiContainer, InstanceBindingOfNoneResolvesToNone) {
    eng::DiContainer c;
    // The type is spelled out because nullptr gives the template nothing to deduce it from.
    c.BindInstance<Config>(nullptr);
    EXPECT_EQ(c.Resolve<Config>(), nullptr);
}
