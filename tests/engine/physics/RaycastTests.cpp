/*
 * Casts rays into small scenes and checks which collider answers, at what distance, and with what
 * point and normal. The helpers put a sphere or box on a new object, and HitName reduces a cast
 * from the origin along +z to the name of the object hit. The tests that loop over cases destroy
 * each case's objects before the next, because a shape left on the axis could answer the next ray.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/math/Math.h"

#include "support/EngineFixture.h"

#include <functional>
#include <string>

namespace {

using glm::vec3;
constexpr float TOL = 1e-4f;
const vec3 FORWARD{0, 0, 1};

class Raycast : public EngineTest {
protected:
    eng::SphereCollider* Sphere(const std::string& name, vec3 at, float radius, int layer = 0) {
        auto* o = E().CreateObject(name);
        o->transform().SetPosition(at);
        o->layer = layer;
        auto* c = o->AddComponent<eng::SphereCollider>();
        c->radius = radius;
        return c;
    }
    eng::BoxCollider* Box(const std::string& name, vec3 at, vec3 size, int layer = 0) {
        auto* o = E().CreateObject(name);
        o->transform().SetPosition(at);
        o->layer = layer;
        auto* c = o->AddComponent<eng::BoxCollider>();
        c->size = size;
        return c;
    }
    std::string HitName(float maxDistance = eng::Physics::INFINITE_DISTANCE, int mask = eng::Layers::ALL_MASK) {
        eng::RaycastHit hit;
        // The object is read only after a successful cast, since a miss leaves no object to name.
        return eng::Physics::Raycast(vec3(0), FORWARD, hit, maxDistance, mask) ? hit.object->name : "none";
    }
};

TEST_F(Raycast, NearestHitWinsAndReportsPointNormalAndOwner) {
    // Another test registers the same name; a known name keeps its index, so the tests do not
    // depend on their order.
    const int chest = eng::Layers::Register("Chest");
    Sphere("far", {0, 0, 10}, 1.0f, chest);  // made first, so order alone cannot pick the near one
    auto* nearBox = Box("near", {0, 0, 5}, vec3(2), chest);

    eng::RaycastHit hit;
    // The direction has length 3 on purpose: distances are in world units, so the answer stays 4
    // and is not divided by that length.
    ASSERT_TRUE(eng::Physics::Raycast(vec3(0), FORWARD * 3.0f, hit));
    // Size means full edge length: a box of 2 at z 5 has its near face at 4, with the normal
    // pointing back at the ray.
    EXPECT_NEAR(hit.distance, 4.0f, TOL);
    EXPECT_NEAR(glm::length(hit.point - vec3(0, 0, 4)), 0.0f, TOL);
    EXPECT_NEAR(glm::length(hit.normal - vec3(0, 0, -1)), 0.0f, TOL);
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_EQ(hit.object, nearBox->gameObject());

    // Out of reach, the near box is no hit and nothing else is within the limit.
    EXPECT_EQ(HitName(3.9f), "none");
    // The far sphere's surface is at z 9, so both shapes are within 9.5 and the nearer must still
    // win.
    EXPECT_EQ(HitName(9.5f), "near");
}

TEST_F(Raycast, LayerMaskSkipsOtherLayersButNotANearerColliderOnTheSameLayer) {
    const int chest = eng::Layers::Register("Chest");
    Sphere("barrel", {0, 0, 10}, 1.0f, chest);
    Box("wall", {0, 0, 3}, vec3(2), eng::Layers::DEFAULT);
    const int chestMask = eng::Layers::GetMask("Chest");

    // The wall's face is at z 2 and the barrel's surface at 9. With every layer allowed the wall
    // blocks the ray; with the chest mask the ray passes through it.
    EXPECT_EQ(HitName(), "wall");
    EXPECT_EQ(HitName(eng::Physics::INFINITE_DISTANCE, chestMask), "barrel");
    EXPECT_EQ(HitName(eng::Physics::INFINITE_DISTANCE, 0), "none");

    // Its face at z 5.5 lies before the barrel's surface, so the mask filters by layer but leaves
    // the nearest-first rule in place.
    Box("chestInFront", {0, 0, 6}, vec3(1), chest);
    EXPECT_EQ(HitName(eng::Physics::INFINITE_DISTANCE, chestMask), "chestInFront");
}

TEST_F(Raycast, CollidersCountOnlyWhileActiveAndEnabled) {
    struct Case {
        const char* name;
        std::function<void(eng::SphereCollider*, eng::SceneObject* parent)> off, on;
    };
    // Each case takes the front sphere away by a different route. Destruction has no way back, so
    // its second function is empty.
    const Case cases[] = {
        {"object inactive", [](auto* c, auto*) { c->gameObject()->SetActive(false); },
         [](auto* c, auto*) { c->gameObject()->SetActive(true); }},
        {"parent inactive", [](auto*, auto* p) { p->SetActive(false); }, [](auto*, auto* p) { p->SetActive(true); }},
        {"component disabled", [](auto* c, auto*) { c->SetEnabled(false); },
         [](auto* c, auto*) { c->SetEnabled(true); }},
        {"destroyed", [this](auto* c, auto*) { E().Destroy(c->gameObject()); }, nullptr},
    };
    Sphere("back", {0, 0, 20}, 1.0f);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* parent = E().CreateObject("parent");
        auto* front = Sphere("front", {0, 0, 5}, 1.0f);
        front->transform().SetParent(&parent->transform());
        ASSERT_EQ(HitName(), "front");
        k.off(front, parent);
        // The sphere behind must answer now, which shows that the ray goes on past the front one
        // and does not just end there.
        EXPECT_EQ(HitName(), "back");
        // Calling an empty std::function would throw.
        if (k.on) {
            k.on(front, parent);
            EXPECT_EQ(HitName(), "front");
        }
        // This has to take the front sphere along with its parent, or the next case would still
        // hit it when expecting the back one.
        E().Destroy(parent);
        E().Step();
    }
    // Created under an inactive parent: not there until activated.
    auto* hidden = E().CreateObject("hidden");
    hidden->SetActive(false);
    // The collider is added while its parent is inactive, so it must join the queries on the later
    // activation, not when it is created.
    E().CreateObject("late", &hidden->transform())->AddComponent<eng::SphereCollider>()->radius = 1.0f;
    E().Find("back")->transform().SetPosition({0, 0, 20});
    hidden->transform().SetPosition({0, 0, 5});
    EXPECT_EQ(HitName(), "back");
    hidden->SetActive(true);
    EXPECT_EQ(HitName(), "late");
}

TEST_F(Raycast, ShapesFollowTheirTransform) {
    struct Case {
        const char* name;
        std::function<eng::Collider*()> make;
        vec3 origin, direction;
        float maxDistance;
        float expected;  // negative: no hit
    };
    // Distances run to the first surface met from outside. A ray that starts inside a shape,
    // points away from it, has no direction or has a negative reach finds nothing. The ray passing
    // beside the box runs at x 0.6, just clear of its half width of 0.5.
    const Case cases[] = {
        {"sphere scaled by its parent",
         [this] {
             auto* p = E().CreateObject("p");
             p->transform().SetLocalScale(vec3(4));
             auto* s = Sphere("s", vec3(0), 0.5f);
             // With false the parent's scale applies to the sphere: the local z of 2.5 becomes 10
             // and the radius of 0.5 becomes 2, so the hit is at 8.
             s->transform().SetParent(&p->transform(), false);
             s->transform().SetLocalPosition({0, 0, 2.5f});  // world z 10
             return s;
         },
         vec3(0), FORWARD, 100, 8.0f},
        {"sphere center turned with the object",
         [this] {
             auto* s = Sphere("s", {0, 0, 10}, 0.5f);
             // The half turn about y carries this offset to +2, so the center is at z 12 and the
             // surface at 11.5.
             s->center = {0, 0, -2};
             s->transform().SetRotation(eng::Euler(0, 180, 0));
             return s;
         },
         vec3(0), FORWARD, 100, 11.5f},
        {"long box turned across the ray",
         [this] {
             auto* b = Box("b", {0, 0, 10}, {1, 1, 4});
             // The quarter turn lays the long side along x and leaves a depth of 1 along z, so the
             // face is at 9.5.
             b->transform().SetRotation(eng::Euler(0, 90, 0));
             return b;
         },
         vec3(0), FORWARD * 5.0f, 100, 9.5f},
        {"box stretched by its scale",
         [this] {
             auto* b = Box("b", {0, 0, 10}, vec3(1));
             // Doubling the depth puts the face at 10 - 1 = 9.
             b->transform().SetLocalScale({1, 1, 2});
             return b;
         },
         vec3(0), FORWARD, 100, 9.0f},
        {"ray from the side hits the side face",
         [this] { return Box("b", {0, 0, 10}, vec3(2)); }, {-5, 0, 10}, {1, 0, 0}, 100, 4.0f},
        {"ray passing beside the box", [this] { return Box("b", {0, 0, 10}, vec3(1)); },
         {0.6f, 0, 0}, FORWARD, 100, -1},
        {"ray starting inside the sphere", [this] { return Sphere("s", {0, 0, 0.5f}, 1); }, vec3(0),
         FORWARD, 100, -1},
        {"ray starting inside the box", [this] { return Box("b", vec3(0), vec3(2)); }, vec3(0), FORWARD,
         100, -1},
        {"shape behind the ray", [this] { return Sphere("s", {0, 0, -10}, 1); }, vec3(0), FORWARD, 100,
         -1},
        {"zero direction", [this] { return Sphere("s", {0, 0, 10}, 1); }, vec3(0), vec3(0), 100, -1},
        {"negative reach", [this] { return Sphere("s", {0, 0, 10}, 1); }, vec3(0), FORWARD, -1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::Collider* c = k.make();
        eng::RaycastHit hit;
        const bool found = eng::Physics::Raycast(k.origin, k.direction, hit, k.maxDistance);
        if (k.expected < 0) {
            EXPECT_FALSE(found);
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(hit.collider, c);
            EXPECT_NEAR(hit.distance, k.expected, TOL);
            EXPECT_NEAR(glm::length(hit.point - (k.origin + eng::Normalized(k.direction) * k.expected)), 0.0f, TOL);
            // Exactly -1 holds because each hit in the table is head-on; a slanting hit would need
            // its own expected normal.
            EXPECT_NEAR(glm::dot(hit.normal, eng::Normalized(k.direction)), -1.0f, TOL);
        }
        // The first case returns a child, so the root is destroyed to take its parent too;
        // elsewhere the root is the shape's own object.
        E().Destroy(c->transform().root()->gameObject());
        E().Step();
    }
}

}  // namespace
