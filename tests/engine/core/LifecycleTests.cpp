/*
 * Drives objects, components and routines through the engine and compares the exact order of the
 * callbacks they log. Create, Enable, Disable and Destroy run inside the call that causes them,
 * while Start and the updates wait for a frame, and memory is freed at the end of one. The tests
 * therefore clear the log between the set-up and the part they compare. Later tests cover changes
 * made from within callbacks, the stored activity of deep objects, and links left over after a
 * destroy.
 */
#include "support/EngineFixture.h"

using Log = std::vector<std::string>;

TEST_F(EngineTest, ActiveObjectRunsCreateEnableThenStartBeforeFirstUpdate) {
    Log& out = events;
    E().Boot("none");  // no scene registered: an error line, the engine still runs
    auto* o = E().CreateObject("a");
    o->AddComponent<Recorder>(&out, "a");
    EXPECT_EQ(out, (Log{"a Create", "a Enable"}));
    out.clear();
    E().Step();
    EXPECT_EQ(out, (Log{"a Start", "a Update", "a LateUpdate"}));
}

// Create waits for the first activation, not for AddComponent. The parent goes off again before
// any frame runs, so Start has no chance to come, and the later Destroy brings no second Disable.
TEST_F(EngineTest, InactiveObjectWaitsForActivationAndNeverStartsIfDeactivatedFirst) {
    Log& out = events;
    auto* parent = E().CreateObject("p");
    parent->SetActive(false);
    auto* child = E().CreateObject("c", &parent->transform());
    child->AddComponent<Recorder>(&out, "c");
    EXPECT_TRUE(out.empty());
    parent->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(false);  // no real change: nothing
    EXPECT_EQ(out, (Log{"c Create", "c Enable", "c Disable"}));
    out.clear();
    E().Step();
    EXPECT_TRUE(out.empty());
    E().Destroy(parent);
    EXPECT_EQ(out, (Log{"c Destroy"}));
}

TEST_F(EngineTest, ChildWithOwnFlagOffStaysInactiveWhenParentActivates) {
    Log& out = events;
    auto* parent = E().CreateObject("p");
    auto* child = E().CreateObject("c", &parent->transform());
    // The child's own flag holds whatever the parent does, so its component does not even get
    // Create.
    child->SetActive(false);
    child->AddComponent<Recorder>(&out, "c");
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(EngineTest, DestroyReadsAsNoneAtOnceAndFreesAtEndOfFrame) {
    Log& out = events;
    auto* o = E().CreateObject("a");
    auto* r = o->AddComponent<Recorder>(&out, "a");
    eng::Ref<eng::SceneObject> ref(o);
    eng::Ref<Recorder> cref(r);
    // Counted before the destroy, because the object is only certain to have left the count once a
    // step has freed it.
    int before = E().ObjectCount();
    E().Destroy(o);
    E().Destroy(o);  // idempotent
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(o->name, "a");  // memory still valid this frame
    // The second Destroy adds nothing: one Disable and one Destroy in all.
    EXPECT_EQ(out, (Log{"a Create", "a Enable", "a Disable", "a Destroy"}));
    E().Step();
    EXPECT_EQ(E().ObjectCount(), before - 1);
}

TEST_F(EngineTest, DisablingAComponentRunsOnDisableOnlyOnRealChange) {
    Log& out = events;
    auto* o = E().CreateObject("a");
    auto* r = o->AddComponent<Recorder>(&out, "a");
    out.clear();
    r->SetEnabled(false);
    r->SetEnabled(false);
    r->SetEnabled(true);
    EXPECT_EQ(out, (Log{"a Disable", "a Enable"}));
}

namespace {
// Logs only the two per-frame callbacks, so the order of phases can be compared without Create or
// Start entries.
struct Frames : eng::Component {
    Log* out;
    explicit Frames(Log* o) : out(o) {}
    void OnUpdate() override { out->push_back("Update"); }
    void OnLateUpdate() override { out->push_back("LateUpdate"); }
};
// Has no end of its own: it logs once per resume and waits for the next frame, until its host is
// deactivated.
eng::Routine Ticker(Log* out) {
    for (;;) {
        out->push_back("Routine");
        co_await eng::WaitFrame{};
    }
}
}  // namespace

TEST_F(EngineTest, OneFrameRunsUpdateRoutinesTweensAnimationThenLateUpdate) {
    Log& out = events;
    auto* o = E().CreateObject("a");
    auto* f = o->AddComponent<Frames>(&out);
    E().AddFrameHook(eng::FramePhase::Tweens, [&] { out.push_back("Tweens"); });
    E().AddFrameHook(eng::FramePhase::Animation, [&] { out.push_back("Animation"); });
    E().AddFrameHook(eng::FramePhase::CameraBrain, [&] { out.push_back("Brain"); });
    E().Step();
    // StartRoutine runs the body up to its first wait at once, so a Routine entry is logged here;
    // the clear below drops it and leaves just the frame under test.
    f->StartRoutine(Ticker(&out));
    out.clear();
    E().Step();
    EXPECT_EQ(out, (Log{"Update", "Routine", "Tweens", "Animation", "LateUpdate", "Brain"}));
}

namespace {
// Each wait counts from the moment the one before it ended. At 0.125 per frame the routine resumes
// in frame 2 at time 0.25, then at 0.25 + 0.5 = 0.75, then at 0.75 + 0.25 = 1 of unscaled time.
eng::Routine Waits(Log* out) {
    out->push_back("start");
    co_await eng::WaitFrame{};
    out->push_back(fmt::format("frame {}", eng::GameTime().frameCount));
    co_await eng::WaitSeconds{0.5f};
    out->push_back(fmt::format("half {}", eng::GameTime().time));
    co_await eng::WaitSecondsRealtime{0.25f};
    out->push_back(fmt::format("real {}", eng::GameTime().unscaledTime));
}
}  // namespace

TEST_F(EngineTest, RoutineRunsAtOnceThenWaitsFramesAndSeconds) {
    Log& out = events;
    // An eighth is exact in binary, so the times print as 0.75 and 1 and can be compared as text.
    E().time().frameStep = 0.125f;
    auto* o = E().CreateObject("a");
    auto* host = o->AddComponent<eng::Component>();
    E().Step();  // frame 1
    out.clear();
    host->StartRoutine(Waits(&out));
    EXPECT_EQ(out, (Log{"start"}));
    E().RunFrames(1);  // frame 2
    EXPECT_EQ(out.back(), "frame 2");
    out.clear();
    E().RunFrames(3);  // time 0.625 < 0.25 + 0.5
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](auto& s) { return s.rfind("half", 0) == 0; }));
    E().RunFrames(1);  // time 0.75
    EXPECT_NE(std::find(out.begin(), out.end(), "half 0.75"), out.end());
    // Scaled time stands still from here on, while unscaled time still gains 0.125 a frame and
    // reaches 1 after two.
    E().time().timeScale = 0.0f;  // realtime waits ignore the scale
    E().RunFrames(2);
    EXPECT_EQ(out.back(), "real 1");
}

TEST_F(EngineTest, RoutineEndsWithItsHostsDeactivation) {
    Log& out = events;
    auto* o = E().CreateObject("a");
    auto* host = o->AddComponent<Frames>(&out);
    host->StartRoutine(Ticker(&out));
    o->SetActive(false);
    // Switching back on must not revive the routine; it would have to be started again.
    o->SetActive(true);
    out.clear();
    E().RunFrames(2);
    EXPECT_EQ(std::count(out.begin(), out.end(), "Routine"), 0);
}

TEST_F(EngineTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : eng::Component {
        void OnUpdate() override { throw std::runtime_error("bad"); }
    };
    Log& out = events;
    E().CreateObject("t")->AddComponent<Thrower>();
    E().CreateObject("a")->AddComponent<Frames>(&out);
    E().Step();
    // The throw stops neither the other object's update nor the late updates that follow in the
    // same frame.
    EXPECT_EQ(out, (Log{"Update", "LateUpdate"}));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST_F(EngineTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    Log& out = events;
    auto* hidden = E().CreateObject("hidden");
    hidden->SetActive(false);
    auto* o = E().CreateObject("a");
    o->AddComponent<Recorder>(&out, "a");
    out.clear();
    // The object's own flag stays on throughout; only its place in the tree turns it off. Moving
    // it back to the root is therefore enough to enable it again.
    o->transform().SetParent(&hidden->transform());
    o->transform().SetParent(nullptr);
    EXPECT_EQ(out, (Log{"a Disable", "a Enable"}));
}

namespace {
// Records like Recorder, and deactivates or destroys another object from its own OnDisable.
struct Meddler : Recorder {
    Meddler(Log* o, eng::SceneObject* other, bool destroy) : Recorder(o, "m"), _other(other), _destroy(destroy) {}
    void OnDisable() override {
        // Logged before the other tree is touched, so the entries of the nested walk follow
        // directly after "m Disable".
        Recorder::OnDisable();
        if (_destroy)
            eng::Engine::Current().Destroy(_other);
        else
            _other->SetActive(false);
    }
    // Borrowed, and must still exist when OnDisable runs.
    eng::SceneObject* _other;
    bool _destroy;
};

// A walk started inside another walk's callback must not disturb the outer one.
class NestedWalkTest : public EngineTest, public ::testing::WithParamInterface<bool> {};
}  // namespace

TEST_P(NestedWalkTest, ACallbackThatChangesAnotherTreeLeavesTheOuterWalkWhole) {
    const bool destroy = GetParam();
    Log& out = events;
    auto* other = E().CreateObject("x");
    other->AddComponent<Recorder>(&out, "x");
    E().CreateObject("y", &other->transform())->AddComponent<Recorder>(&out, "y");
    auto* parent = E().CreateObject("p");
    // m is the first child, so b and c are still waiting in the outer walk when its callback
    // starts a second walk over x and y. Had the nested walk spoiled the outer one's state, their
    // entries would be missing or out of place.
    E().CreateObject("m", &parent->transform())->AddComponent<Meddler>(&out, other, destroy);
    E().CreateObject("b", &parent->transform())->AddComponent<Recorder>(&out, "b");
    E().CreateObject("c", &parent->transform())->AddComponent<Recorder>(&out, "c");
    out.clear();

    if (destroy) {
        // Destroying finishes each object, Disable then Destroy, before it goes on to the next,
        // parents before children. The whole of x and y falls between m's Disable and m's Destroy.
        E().Destroy(parent);
        EXPECT_EQ(out, (Log{"m Disable", "x Disable", "x Destroy", "y Disable", "y Destroy", "m Destroy", "b Disable",
                            "b Destroy", "c Disable", "c Destroy"}));
    } else {
        parent->SetActive(false);
        EXPECT_EQ(out, (Log{"m Disable", "x Disable", "y Disable", "b Disable", "c Disable"}));
    }
}
INSTANTIATE_TEST_SUITE_P(DeactivateOrDestroy, NestedWalkTest, testing::Bool());

// The routine's frame keeps its own copy of the pointer, so the use count tells from outside
// whether the frame still exists: 2 while it does, 1 once it is freed.
eng::Routine EndsAtOnce(std::shared_ptr<int> held) {
    co_await eng::WaitFrame{};
    (void)held;
}

TEST_F(EngineTest, AnEndedRoutineIsFreedAtTheEndOfItsFrameEvenWithNothingDestroyed) {
    auto* host = E().CreateObject("host")->AddComponent<Recorder>(&events, "host");
    auto held = std::make_shared<int>(0);
    host->StartRoutine(EndsAtOnce(held));
    EXPECT_EQ(held.use_count(), 2);
    E().Step();  // the routine ends in this frame's routine phase
    EXPECT_EQ(held.use_count(), 1);
}

// activeInHierarchy is kept with each object, and a copy of it with each component: every way
// activity can change must reach a deep object and its components, and a move that keeps activity
// must not leave a stale value behind for a later change.
TEST_F(EngineTest, ADeepObjectsActivityFollowsEveryChangeAboveIt) {
    auto* top = E().CreateObject("top");
    auto* middle = E().CreateObject("middle", &top->transform());
    auto* leaf = E().CreateObject("leaf", &middle->transform());
    auto* hidden = E().CreateObject("hidden");
    hidden->SetActive(false);
    auto* other = E().CreateObject("other");
    struct Probe : eng::Component {};
    auto* probe = leaf->AddComponent<Probe>();
    // The object's activity and its component's agree at every step below.
    auto active = [&](const eng::SceneObject* o) {
        // Goes over every component, since each keeps its own copy of the activity and a single
        // stale one would give a wrong answer.
        for (eng::Component* c : o->GetComponents<eng::Component>())
            EXPECT_EQ(c->isActiveAndEnabled(), o->activeInHierarchy()) << o->name;
        return o->activeInHierarchy();
    };
    ASSERT_TRUE(active(leaf));
    ASSERT_TRUE(probe->isActiveAndEnabled());

    top->SetActive(false);
    EXPECT_FALSE(active(leaf));
    top->SetActive(true);
    EXPECT_TRUE(active(leaf));

    // Here activity changes through the move alone; no flag is set on leaf or on anything above it
    // in its old tree.
    middle->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(active(leaf));
    middle->transform().SetParent(&top->transform());
    EXPECT_TRUE(active(leaf));

    // Moved with its activity kept, then its new ancestor goes off.
    middle->transform().SetParent(&other->transform());
    EXPECT_TRUE(active(leaf));
    other->SetActive(false);
    EXPECT_FALSE(active(leaf));
    top->SetActive(false);  // its old ancestor no longer counts
    other->SetActive(true);
    EXPECT_TRUE(active(leaf));

    // A new child, and a component added under an inactive parent, read the state at once.
    hidden->SetActive(true);
    auto* late = E().CreateObject("late", &leaf->transform());
    EXPECT_TRUE(active(late));
    leaf->SetActive(false);
    // Added while leaf is off, so the component starts out inactive and must still hear of the
    // change when leaf comes back on.
    late->AddComponent<Probe>();
    EXPECT_FALSE(active(late));
    leaf->SetActive(true);
    EXPECT_TRUE(active(late));
    // Turns off this one component; the object and its other components are left as they were.
    probe->SetEnabled(false);
    EXPECT_FALSE(probe->isActiveAndEnabled());
}

// The end-of-frame free cuts every link between what goes and what stays: a destroyed child moved
// under a kept object, and a kept object moved under a destroyed parent, leave no link to freed
// memory behind.
TEST_F(EngineTest, FreeingCutsLinksMadeAfterTheDestroy) {
    auto* doomed = E().CreateObject("doomed");
    auto* child = E().CreateObject("child", &doomed->transform());
    auto* keeper = E().CreateObject("keeper");
    auto* refugee = E().CreateObject("refugee");
    // Marks child along with its parent, so both are already due to be freed when the two moves
    // below are made.
    E().Destroy(doomed);
    // The move does not save the child; the keeper has to lose it again when it is freed.
    child->transform().SetParent(&keeper->transform());
    // The other way round: a live object under a parent that is about to go. It must end up as a
    // root and stay active.
    refugee->transform().SetParent(&doomed->transform());
    E().Step();

    EXPECT_EQ(keeper->transform().childCount(), 0);
    EXPECT_EQ(refugee->transform().parent(), nullptr);
    EXPECT_FALSE(refugee->IsDestroyed());
    // Reads the pose after the free, when a leftover parent link would point at freed memory.
    EXPECT_EQ(refugee->transform().position(), glm::vec3(0.0f));
    EXPECT_TRUE(refugee->activeInHierarchy());
}
