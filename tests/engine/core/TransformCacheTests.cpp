/*
 * Compares the world position, rotation, scale and matrix that a Transform returns with values
 * folded afresh from the locals, after many kinds of change to a hierarchy. Each parameterized
 * case builds the same Tree, reads some poses so that there is something to go stale, applies one
 * change, and checks the transforms still listed in live. The Reference functions follow parent
 * links and read nothing but local values, so a stale world value can't leak into the expected
 * side. A further test runs the same check on a chain of 70 transforms.
 */
#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "support/EngineFixture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using eng::Transform;

// ---- the world pose computed from scratch, from the locals alone ----

std::vector<const Transform*> FromRoot(const Transform& t) {
    std::vector<const Transform*> chain;
    // Parent links lead upward, so the chain is gathered from the transform to its root and then
    // reversed: for c it is pushed as c, b, a and returned as a, b, c. It holds at least t itself,
    // which is why callers may read chain[0].
    for (const Transform* a = &t; a; a = a->parent()) chain.push_back(a);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

glm::quat ReferenceRotation(const Transform& t) {
    const auto chain = FromRoot(t);
    // Starts from the root's own rotation, not from identity: a product with identity can turn -0
    // into +0, which a comparison of bytes would see. The grouping from the left matters too,
    // since float products are not associative.
    glm::quat r = chain[0]->localRotation();
    for (std::size_t i = 1; i < chain.size(); ++i) r = r * chain[i]->localRotation();
    return r;
}

// Multiplies the scales component by component and ignores the turns between levels. For g in the
// tree below, x is 2 * 1 * 1 * 0.7 = 1.4 and y is 1 * 3 * 1 * 0.7 = 2.1.
glm::vec3 ReferenceScale(const Transform& t) {
    const auto chain = FromRoot(t);
    glm::vec3 s = chain[0]->localScale();
    for (std::size_t i = 1; i < chain.size(); ++i) s = s * chain[i]->localScale();
    return s;
}

// Works upward, unlike the other folds: the point starts in the space of t's parent, and each
// ancestor scales, turns and then offsets it into the next space up. The rotation and scale of t
// itself take no part, and a root gives back its local position.
glm::vec3 ReferencePosition(const Transform& t) {
    glm::vec3 p = t.localPosition();
    for (const Transform* a = t.parent(); a; a = a->parent())
        p = a->localRotation() * (a->localScale() * p) + a->localPosition();
    return p;
}

// Each level is grouped as (translation * rotation) * scale before it joins the product; another
// grouping could change the last bits and fail the exact comparison.
glm::mat4 ReferenceMatrix(const Transform& t) {
    glm::mat4 m(1.0f);
    for (const Transform* a : FromRoot(t))
        m = m * (glm::translate(glm::mat4(1.0f), a->localPosition()) * glm::mat4_cast(a->localRotation()) *
                 glm::scale(glm::mat4(1.0f), a->localScale()));
    return m;
}

// Reads the value as an array of floats, so T must hold nothing but packed floats, as vec3, quat
// and mat4 do. Numbers print with the stream's default six digits, so values that differ in their
// last bits can look alike.
template <typename T>
std::string Text(const T& v) {
    std::ostringstream os;
    const float* f = reinterpret_cast<const float*>(&v);
    for (std::size_t i = 0; i < sizeof(T) / sizeof(float); ++i) os << (i ? " " : "") << f[i];
    return os.str();
}

// Bit for bit: the cache must give what walking the chain gives, not a near value.
template <typename T>
void ExpectSame(const char* what, const Transform& t, const T& cached, const T& reference) {
    // Comparing bytes is stricter than ==: +0 and -0 count as different.
    EXPECT_EQ(std::memcmp(&cached, &reference, sizeof(T)), 0)
        << t.gameObject()->name << " " << what << ": cached " << Text(cached) << ", walked " << Text(reference);
}

// Reading through the getters can refill the cache, so the order in which a caller checks
// transforms decides what is still stale at the next one.
void ExpectFresh(const Transform& t) {
    ExpectSame("position", t, t.position(), ReferencePosition(t));
    ExpectSame("rotation", t, t.rotation(), ReferenceRotation(t));
    ExpectSame("lossy scale", t, t.lossyScale(), ReferenceScale(t));
    ExpectSame("matrix", t, t.localToWorldMatrix(), ReferenceMatrix(t));
}

void ReadAll(const Transform& t) {
    (void)t.position();
    (void)t.rotation();
    (void)t.lossyScale();
    (void)t.localToWorldMatrix();
}

// a
// +- b
// |  +- c
// |     +- g
// +- d
// e
// Turned, non-uniformly scaled, offset: every level counts in every value.
struct Tree {
    // Non-owning pointers to transforms of objects the engine made.
    Transform *a, *b, *c, *g, *d, *e;
    std::vector<Transform*> live;  // what the check reads after the change

    explicit Tree(eng::Engine& engine) {
        // Lists each transform in live as it is made, so live begins as a, b, c, g, d, e, with
        // every parent ahead of its children.
        auto make = [&](const char* name, Transform* parent, glm::vec3 at, glm::vec3 euler, glm::vec3 scale) {
            Transform& t = engine.CreateObject(name, parent)->transform();
            t.SetLocalPosition(at);
            t.SetLocalEulerAngles(euler);
            t.SetLocalScale(scale);
            live.push_back(&t);
            return &t;
        };
        a = make("a", nullptr, {1.0f, 2.0f, 3.0f}, {10.0f, 20.0f, 30.0f}, {2.0f, 1.0f, 0.5f});
        b = make("b", a, {0.0f, 1.0f, 0.0f}, {0.0f, 45.0f, 0.0f}, {1.0f, 3.0f, 1.0f});
        c = make("c", b, {0.5f, 0.0f, 2.0f}, {5.0f, 0.0f, -15.0f}, {1.0f, 1.0f, 2.0f});
        g = make("g", c, {0.0f, 0.3f, 0.7f}, {-30.0f, 12.0f, 0.0f}, {0.7f, 0.7f, 1.3f});
        d = make("d", a, {-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}, {1.0f, 1.0f, 1.0f});
        e = make("e", nullptr, {3.0f, 0.0f, -2.0f}, {0.0f, -90.0f, 0.0f}, {1.5f, 1.5f, 1.5f});
    }
    void Forget(Transform* t) { std::erase(live, t); }
};

// The name becomes part of the generated test name, so it must be unique in the table and use only
// letters, digits and underscores.
struct ChangeCase {
    const char* name;
    std::function<void(Tree&, eng::Engine&)> change;
};
// GoogleTest finds this through argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// What was read before the change: everything (parents fresh, so marking stale must go through
// them) or only the leaves' positions (a child's position fresh under a parent's stale values).
enum class Warmup { Everything, LeafPositions };
void PrintTo(Warmup w, std::ostream* os) { *os << (w == Warmup::Everything ? "everything read" : "leaf positions read"); }

std::shared_ptr<eng::Template> TwoLevelTemplate() {
    return eng::Template::Make("Pair", [] {
        auto* root = eng::Engine::Current().CreateObject("copy");
        root->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
        root->transform().SetLocalScale({1.0f, 2.0f, 1.0f});
        auto* child = eng::Engine::Current().CreateObject("copy child", &root->transform());
        child->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        child->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
        return root;
    });
}

// Puts the copy in live, parent first, so that it is checked too. Relies on the template's root
// having a child at index 0.
void AddCopy(Tree& t, eng::SceneObject* copy) {
    t.live.push_back(&copy->transform());
    t.live.push_back(copy->transform().GetChild(0));
}

const ChangeCase CHANGES[] = {
    {"ParentMoves", [](Tree& t, eng::Engine&) { t.b->SetLocalPosition({0.2f, -1.0f, 4.0f}); }},
    {"ParentTurns", [](Tree& t, eng::Engine&) { t.b->SetLocalRotation(eng::Euler(15.0f, -60.0f, 5.0f)); }},
    {"ParentScales", [](Tree& t, eng::Engine&) { t.b->SetLocalScale({0.5f, 2.0f, -1.0f}); }},
    {"GrandparentPlacedInTheWorld",
     [](Tree& t, eng::Engine&) {
         t.a->SetPosition({-4.0f, 1.0f, 0.5f});
         t.a->Rotate({0.0f, 33.0f, 0.0f});
     }},
    {"ParentPlacedInTheWorld",
     [](Tree& t, eng::Engine&) {
         // c hangs under two turned and unevenly scaled ancestors, so world values must be
         // converted to locals. The check compares the cache with the locals that result, not with
         // the targets given here.
         t.c->SetPosition({2.0f, 2.0f, 2.0f});
         t.c->SetRotation(eng::Euler(0.0f, 10.0f, 20.0f));
         t.c->LookAt({0.0f, 5.0f, 9.0f});
         t.c->Translate({0.0f, 0.5f, 0.0f});
     }},
    {"ParentMovedTwiceWithTheLeafReadBetween",
     [](Tree& t, eng::Engine&) {
         // The reads between the moves make g fresh again, so the second move has to mark it stale
         // a second time.
         t.b->SetLocalPosition({0.0f, 2.0f, 0.0f});
         (void)t.g->position();
         (void)t.g->rotation();
         t.b->SetLocalPosition({0.0f, 3.0f, 0.0f});
     }},
    {"ReparentedKeepingTheWorldPose", [](Tree& t, eng::Engine&) { t.c->SetParent(t.e, true); }},
    {"ReparentedKeepingTheLocals", [](Tree& t, eng::Engine&) { t.c->SetParent(t.e, false); }},
    {"DetachedToTheRoot",
     [](Tree& t, eng::Engine&) {
         // c keeps its locals and so takes a new world pose, while d keeps its world pose and gets
         // new locals.
         t.c->SetParent(nullptr, false);
         t.d->SetParent(nullptr, true);
     }},
    {"SiblingsReordered",
     [](Tree& t, eng::Engine&) {
         t.d->SetAsFirstSibling();
         t.b->SetSiblingIndex(1);
     }},
    {"MadeInactiveMovedAndActiveAgain",
     [](Tree& t, eng::Engine&) {
         t.b->gameObject()->SetActive(false);
         t.b->SetLocalPosition({5.0f, 0.0f, 0.0f});
         t.b->gameObject()->SetActive(true);
     }},
    {"TemplateInstantiatedUnderAParent",
     [](Tree& t, eng::Engine& engine) {
         const auto pair = TwoLevelTemplate();
         AddCopy(t, engine.Instantiate(pair.get(), t.c));
         AddCopy(t, engine.Instantiate(pair.get(), {1.0f, 1.0f, 1.0f}, eng::Euler(0.0f, 90.0f, 0.0f), t.b));
         // Scales c after the first copy was placed under it, so the change must also reach a
         // child that joined after the warm-up.
         t.c->SetLocalScale({3.0f, 1.0f, 1.0f});
     }},
    {"DestroyedParentsChildReparented",
     [](Tree& t, eng::Engine& engine) {
         t.c->SetParent(t.e, true);
         engine.Destroy(t.b->gameObject());
         engine.Step();  // frees b
         // b no longer exists, so it must leave live before the test walks the list; c and g are
         // still checked, now under e.
         t.Forget(t.b);
         t.e->SetLocalScale({1.0f, 0.5f, 2.0f});
     }},
};

class TransformCache : public EngineTest, public ::testing::WithParamInterface<std::tuple<ChangeCase, Warmup>> {};

}  // namespace

TEST_P(TransformCache, CachedWorldPoseFollowsTheChange) {
    const auto& [change, warmup] = GetParam();
    Tree tree(E());
    // With LeafPositions only g, d and e are read, as they have no children; e is a root as well.
    for (Transform* t : tree.live) {
        if (warmup == Warmup::Everything)
            ReadAll(*t);
        else if (t->childCount() == 0)
            (void)t->position();
    }
    change.change(tree, E());
    // Leaves first, so that a parent's stale value is not refilled before its child is read.
    if (warmup == Warmup::LeafPositions) std::reverse(tree.live.begin(), tree.live.end());
    for (const Transform* t : tree.live) ExpectFresh(*t);
    // A second read gives the same, and a later change at the root still reaches every level.
    for (const Transform* t : tree.live) ExpectFresh(*t);
    // Roots are looked up after the change, since it may have made new ones: after
    // DetachedToTheRoot, a, c, d and e are all turned.
    for (Transform* t : tree.live)
        if (!t->parent()) t->SetLocalRotation(eng::Euler(3.0f, 4.0f, 5.0f));
    for (const Transform* t : tree.live) ExpectFresh(*t);
}

INSTANTIATE_TEST_SUITE_P(Changes, TransformCache,
                         ::testing::Combine(::testing::ValuesIn(CHANGES),
                                            ::testing::Values(Warmup::Everything, Warmup::LeafPositions)),
                         [](const auto& param) {
                             // The suffix keeps names unique, as each change runs once per
                             // warm-up, for instance ParentMoves_AllRead and
                             // ParentMoves_LeafPositionsRead.
                             return std::string(std::get<0>(param.param).name) +
                                    (std::get<1>(param.param) == Warmup::Everything ? "_AllRead" : "_LeafPositionsRead");
                         });

// Chains deeper than the refill gathers at once still fold from the root.
TEST_F(EngineTest, DeepChainsFoldFromTheRoot) {
    std::vector<Transform*> chain;
    for (int i = 0; i < 70; ++i) {
        Transform& t = E().CreateObject("bone", chain.empty() ? nullptr : chain.back())->transform();
        t.SetLocalPosition({0.1f, 0.2f, 0.0f});
        t.SetLocalEulerAngles({1.0f, 2.0f * static_cast<float>(i % 7), 0.5f});
        t.SetLocalScale({1.01f, 0.99f, 1.0f});
        chain.push_back(&t);
    }
    ExpectFresh(*chain[40]);
    chain[0]->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    ExpectFresh(*chain.back());
    // Levels 0 to 4 keep their world values here while the levels below 5 do not, so a read has to
    // join a valid upper part to a stale lower one.
    chain[5]->SetLocalScale({2.0f, 1.0f, 1.0f});
    for (const Transform* t : chain) ExpectFresh(*t);
}
