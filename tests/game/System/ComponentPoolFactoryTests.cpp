/*
 * Checks a pool that makes copies of a template in advance, hands them out through Get and takes
 * them back through Release or all at once. Free copies wait in a first-in, first-out queue, while
 * those in use are kept in the order they were taken. The tests read both orders from the children
 * of content and storage, so the position of a copy among its siblings matters as much as its
 * active flag. MakePool must come first in a test, since it also sets the template that later
 * copies are made from.
 */
#include "System/ComponentPoolFactory.h"
#include "support/EngineFixture.h"

#include <memory>

namespace {
// Carries no data; it gives the tests a component type to ask the pool for and to return copies
// by.
struct Marker : eng::Component {};

using Objects = std::vector<eng::SceneObject*>;

class ComponentPoolFactoryTest : public EngineTest {
protected:
    ComponentPoolFactoryTest() {
        content = E().CreateObject("Content");
        storage = E().CreateObject("Storage");
    }

    // A pool of copies of a template whose root carries a Marker (or not).
    ComponentPoolFactory* MakePool(int count, bool withStorage, bool withMarker = true) {
        // The settings take a raw pointer, so the fixture keeps the template alive for copies made
        // after this call. The flag is captured by value because the lambda runs again whenever
        // the pool grows.
        prefab = eng::Template::Make("Copy", [withMarker] {
            auto* o = eng::Engine::Current().CreateObject("Copy");
            if (withMarker) o->AddComponent<Marker>();
            return o;
        });
        ComponentPoolFactory::Settings settings;
        settings.prefab = prefab.get();
        settings.count = count;
        settings.content = &content->transform();
        // Null means the pool has no separate place for free copies; they then stay under content.
        settings.poolStorage = withStorage ? &storage->transform() : nullptr;
        return E().CreateObject("Pool")->AddComponent<ComponentPoolFactory>(settings);
    }
    // Gives the children in sibling order, which the tests compare with the order of use.
    static Objects ChildrenOf(eng::SceneObject* parent) {
        Objects out;
        for (eng::Transform* t : parent->transform().children()) out.push_back(t->gameObject());
        return out;
    }
    static eng::SceneObject* Take(ComponentPoolFactory* pool) {
        Marker* m = pool->Get<Marker>();
        // Get returns null when the copy lacks the component, so the result is checked before use.
        return m ? m->gameObject() : nullptr;
    }

    eng::SceneObject* content = nullptr;
    eng::SceneObject* storage = nullptr;
    std::shared_ptr<eng::Template> prefab;
};
}  // namespace

TEST_F(ComponentPoolFactoryTest, CreationLeavesInactiveFreeCopiesThatGetHandsOutInOrder) {
    auto* pool = MakePool(3, true);
    Objects made = ChildrenOf(storage);
    ASSERT_EQ(made.size(), 3u);
    for (auto* o : made) EXPECT_FALSE(o->activeSelf());
    // The count covers copies in use, not free ones: 0 here, and 4 once three prepared copies and
    // an extra one are taken.
    EXPECT_EQ(pool->CountInstances(), 0);

    Objects taken{Take(pool), Take(pool), Take(pool)};
    EXPECT_EQ(taken, made);
    EXPECT_EQ(ChildrenOf(content), made);  // child positions 0, 1, 2 in the order taken
    for (auto* o : taken) EXPECT_TRUE(o->activeSelf());

    int objects = E().ObjectCount();
    auto* extra = Take(pool);  // none free: one more copy
    EXPECT_EQ(E().ObjectCount(), objects + 1);
    EXPECT_EQ(pool->CountInstances(), 4);
    EXPECT_EQ(content->transform().GetChild(3)->gameObject(), extra);
}

TEST_F(ComponentPoolFactoryTest, FreeCopiesComeBackFirstInFirstOutUnderContent) {
    auto* pool = MakePool(3, true);
    auto* a = Take(pool);
    auto* b = Take(pool);
    auto* c = Take(pool);
    pool->Release(b->GetComponent<Marker>());
    // Any component of the copy will do for returning it, here its Transform.
    pool->Release(&a->transform());
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &storage->transform());

    // b was released before a, so it comes back first, and each copy taken goes to the end of
    // content: c, b, a.
    EXPECT_EQ(Take(pool), b);
    EXPECT_EQ(Take(pool), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(ChildrenOf(content), (Objects{c, b, a}));
}

TEST_F(ComponentPoolFactoryTest, ReturningEveryCopyFollowsTheOrderOfUse) {
    auto* pool = MakePool(3, true);
    auto* a = Take(pool);
    auto* b = Take(pool);
    auto* c = Take(pool);
    pool->Release(a->GetComponent<Marker>());
    // Taking a again moves it behind b and c, and the bulk return below must follow that order,
    // not the order of creation.
    EXPECT_EQ(Take(pool), a);  // in use now: b, c, a

    pool->ReleaseAllInstances();
    EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_EQ(ChildrenOf(storage), (Objects{b, c, a}));
    // A braced list evaluates its elements from left to right, so the three calls run in the
    // written order.
    EXPECT_EQ((Objects{Take(pool), Take(pool), Take(pool)}), (Objects{b, c, a}));

    // Put back without hiding: in-use copies (in order of use) go before the free ones.
    pool->Release(c->GetComponent<Marker>());
    // c is already free while b and a are in use, so the queue becomes b, a, c.
    pool->PutInstancesToPool();
    EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform().parent(), &content->transform());
    EXPECT_EQ((Objects{Take(pool), Take(pool), Take(pool)}), (Objects{b, a, c}));

    pool->PutInstancesToPool();
    // The bulk return leaves copies active and in place; hiding them takes this second call.
    pool->HideUnusedInstances();
    for (auto* o : {a, b, c}) EXPECT_FALSE(o->activeSelf());
}

TEST_F(ComponentPoolFactoryTest, ReleasingAForeignOrFreeCopyChangesNothing) {
    auto* pool = MakePool(1, true);
    auto* foreign = E().CreateObject("Foreign", &content->transform());
    auto* marker = foreign->AddComponent<Marker>();
    pool->Release(marker);
    // The type is spelled out because it can't be deduced from nullptr.
    pool->Release<Marker>(nullptr);
    EXPECT_TRUE(foreign->activeSelf());
    EXPECT_EQ(foreign->transform().parent(), &content->transform());

    auto* a = Take(pool);
    pool->Release(a->GetComponent<Marker>());
    // If a were queued twice, the next two calls to Take would give the same object to two users.
    pool->Release(a->GetComponent<Marker>());  // same as once: a is queued once
    EXPECT_EQ(Take(pool), a);
    EXPECT_NE(Take(pool), a);
    EXPECT_EQ(pool->CountInstances(), 2);
}

TEST_F(ComponentPoolFactoryTest, WithoutStorageAFreeCopyStaysUnderContentAndMovesToItsPlace) {
    auto* pool = MakePool(2, false);
    auto* a = Take(pool);
    auto* b = Take(pool);
    pool->Release(a->GetComponent<Marker>());
    EXPECT_EQ(ChildrenOf(content), (Objects{a, b}));
    EXPECT_FALSE(a->activeSelf());

    // Only b is in use, so a moves from child position 0 to 1.
    EXPECT_EQ(Take(pool), a);  // placed after the one copy in use
    EXPECT_EQ(ChildrenOf(content), (Objects{b, a}));
}

TEST_F(ComponentPoolFactoryTest, ACopyWithoutTheComponentGoesBackToTheFreeQueue) {
    auto* pool = MakePool(1, true, false);
    auto* copy = storage->transform().GetChild(0)->gameObject();
    int objects = E().ObjectCount();

    // The only copy has no Marker, so Get logs an error and must put the copy back, hidden and
    // under storage, before it returns null.
    EXPECT_EQ(pool->Get<Marker>(), nullptr);
    EXPECT_EQ(log.Texts(eng::LogLevel::Error),
              (std::vector<std::string>{"Pooled copy Copy lacks the requested component"}));
    EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &storage->transform());

    // Every object has a Transform, so this request succeeds with the same copy, and the unchanged
    // object count shows that no other was made.
    EXPECT_EQ(pool->Get<eng::Transform>(), &copy->transform());  // still free, not leaked
    EXPECT_EQ(E().ObjectCount(), objects);
}

TEST_F(ComponentPoolFactoryTest, DisposeDestroysEveryCopy) {
    auto* pool = MakePool(2, true);
    // One copy is in use and one is free, so both lists of the pool are covered; each Ref turns
    // false once its object is destroyed.
    eng::Ref<eng::SceneObject> inUse(Take(pool));
    eng::Ref<eng::SceneObject> free(storage->transform().GetChild(0)->gameObject());
    pool->Dispose();
    EXPECT_FALSE(inUse);
    EXPECT_FALSE(free);
    EXPECT_EQ(pool->CountInstances(), 0);
    // The references are already false, but the child list is checked after a frame has passed.
    E().Step();
    EXPECT_TRUE(storage->transform().children().empty());
    EXPECT_NE(Take(pool), nullptr);  // a new copy: nothing of the old ones is left
    EXPECT_EQ(content->transform().childCount(), 1);
}

TEST_F(ComponentPoolFactoryTest, CopiesDestroyedElsewhereAreDroppedNotReused) {
    auto* pool = MakePool(2, true);
    auto* a = Take(pool);
    auto* b = Take(pool);
    pool->Release(a->GetComponent<Marker>());
    E().Destroy(a);  // free copy destroyed by someone else
    E().Destroy(b);  // copy in use destroyed by someone else
    E().Step();      // their memory is gone now

    // Both lists still held a destroyed copy, one free and one in use; the pool must skip them
    // without touching their freed memory.
    pool->ReleaseAllInstances();
    auto* c = Take(pool);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(pool->CountInstances(), 1);
    EXPECT_EQ(ChildrenOf(content), (Objects{c}));
}
