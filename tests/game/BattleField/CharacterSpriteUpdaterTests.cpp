#include "BattleField/CharacterSpriteUpdater.h"
#include "engine/math/Math.h"
#include "support/EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

#include <functional>
#include <vector>

namespace {

using Direction = CharacterSpriteUpdater::Direction;

constexpr glm::vec3 BASE_SCALE{1.0f, 2.0f, 1.0f};

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class CharacterSpriteUpdaterTest : public EngineTest {
protected:
    // A sprite following its parent bone's y axis with its own y axis.
    CharacterSpriteUpdater* Make(const glm::quat& boneRotation, CharacterSpriteUpdater::Settings s = {}) {
        bone = E().CreateObject("Bone");
        bone->transform().SetRotation(boneRotation);
        auto* sprite = E().CreateObject("Sprite", &bone->transform());
        sprite->transform().SetLocalScale(BASE_SCALE);
        return sprite->AddComponent<CharacterSpriteUpdater>(s);
    }

    eng::SceneObject* bone = nullptr;
};

}  // namespace

TEST_F(CharacterSpriteUpdaterTest, LaysTheSpriteAlongTheBonesOnScreenDirectionAndStretchesIt) {
    struct Case {
        glm::vec3 boneEuler;
        glm::vec3 up;    // the sprite's world up afterwards
        float stretch;   // its y scale over the base
    };
    // Bone up turned onto +x (in the screen plane), tilted 60 degrees toward the camera, and
    // pointing straight at it.
    for (Case c : {Case{{0, 0, -90}, {1, 0, 0}, 1.0f}, Case{{-60, 0, 0}, {0, 1, 0}, 0.5f},
                   Case{{-90, 0, 0}, {0, 1, 0}, 0.0f}}) {
        auto* sprite = Make(eng::Euler(c.boneEuler));
        E().Step();
        const eng::Transform& t = sprite->transform();
        EXPECT_TRUE(Near(t.localScale(), {1.0f, 2.0f * c.stretch, 1.0f})) << c.boneEuler.x << " " << c.boneEuler.z;
        if (c.stretch > 0.0f) {
            EXPECT_TRUE(Near(t.up(), c.up));
        }
    }
}

TEST_F(CharacterSpriteUpdaterTest, FlipsTurnAboutXThenYThenZAfterTheAlignmentEveryFrame) {
    struct Case {
        bool x, y, z;
        glm::quat turn;  // what the flips add to the aligned rotation
    };
    const glm::quat none = eng::IDENTITY_ROTATION;
    const glm::quat halfX = eng::AngleAxis(180, eng::WORLD_RIGHT);
    const glm::quat halfY = eng::AngleAxis(180, eng::WORLD_UP);
    const glm::quat halfZ = eng::AngleAxis(180, eng::WORLD_FORWARD);
    for (Case c : {Case{true, false, false, halfX}, Case{false, true, true, halfY * halfZ},
                   Case{true, true, true, halfX * halfY * halfZ}, Case{false, false, false, none}}) {
        CharacterSpriteUpdater::Settings s;
        s.flipX = c.x;
        s.flipY = c.y;
        s.flipZ = c.z;
        auto* sprite = Make(eng::Euler(0, 0, -90), s);
        const glm::quat aligned = eng::FromToRotation(eng::WORLD_UP, eng::WORLD_RIGHT);
        for (int frame = 0; frame < 2; ++frame) {
            E().Step();
            const glm::quat expected = aligned * c.turn;
            for (const glm::vec3& v : {eng::WORLD_RIGHT, eng::WORLD_UP, eng::WORLD_FORWARD})
                EXPECT_TRUE(Near(sprite->transform().rotation() * v, expected * v)) << c.x << c.y << c.z;
        }
    }
}

TEST_F(CharacterSpriteUpdaterTest, ALooseCopyKeepsFacingAlongWorldZWhileItTumbles) {
    auto* loose = E().CreateObject("Loose")->AddComponent<CharacterSpriteUpdater>();
    loose->SetLookAtCameraMode(true);
    loose->transform().SetRotation(eng::Euler(30, 50, 20));
    loose->transform().SetLocalScale(BASE_SCALE);
    for (int frame = 0; frame < 3; ++frame) {
        E().Step();
        EXPECT_TRUE(Near(loose->transform().forward(), eng::WORLD_FORWARD));
        EXPECT_NEAR(loose->transform().up().z, 0.0f, 1e-4f);
        loose->transform().SetRotation(loose->transform().rotation() * eng::Euler(10, 25, 5));
    }
    EXPECT_EQ(loose->transform().localScale(), BASE_SCALE);
}

// The pass against its definition through the static helpers, for every pair of followed and
// laid axes: the sprite turns as SetAxix(plane, the bone's axis flattened onto the screen and
// made unit) turns it, and stretches by the flattened length. The bone poses include the exact
// parallel and antiparallel cases (the rest pose, a bone upside down) and ones just off them.
TEST_F(CharacterSpriteUpdaterTest, FollowsTheBoneAsTheHelpersDefineForEveryAxisPair) {
    const glm::vec3 poses[] = {{0, 0, 0},    {0, 0, 180},   {0, 0, 0.01f}, {0, 0, 179.99f}, {0, 0, -90},
                               {-60, 0, 0},  {-90, 0, 0},   {30, 50, 20},  {-150, 10, 75},  {0, 90, 0},
                               {90, 0, 90},  {12, -170, 33}};
    const Direction all[] = {Direction::posX, Direction::negX, Direction::posY,
                             Direction::negY, Direction::posZ, Direction::negZ};
    for (Direction followed : all) {
        for (Direction laid : all) {
            for (const glm::vec3& pose : poses) {
                CharacterSpriteUpdater::Settings s;
                s.boneDirection = followed;
                s.planeDirection = laid;
                auto* sprite = Make(eng::Euler(pose), s);
                E().Step();

                glm::vec3 onScreen = CharacterSpriteUpdater::GetAxis(bone->transform(), followed);
                onScreen.z = 0.0f;
                const float length = glm::length(onScreen);
                auto* reference = E().CreateObject("Reference");
                CharacterSpriteUpdater::SetAxix(reference->transform(), laid,
                                                length > CharacterSpriteUpdater::MIN_BONE_LENGTH ? onScreen / length
                                                                                                 : glm::vec3(0.0f));
                for (const glm::vec3& v : {eng::WORLD_RIGHT, eng::WORLD_UP, eng::WORLD_FORWARD})
                    EXPECT_TRUE(Near(sprite->transform().rotation() * v, reference->transform().rotation() * v))
                        << static_cast<int>(followed) << " " << static_cast<int>(laid) << " " << pose.x << " "
                        << pose.y << " " << pose.z;

                glm::vec3 stretched = BASE_SCALE;
                const int axis = static_cast<int>(laid) / 2;
                stretched[axis] *= length;
                EXPECT_TRUE(Near(sprite->transform().localScale(), stretched))
                    << static_cast<int>(followed) << " " << static_cast<int>(laid);
            }
        }
    }
}

// A bone that holds still leaves the last pass standing, but anything else that moved the sprite
// meanwhile is undone, and the bone's next turn is followed.
TEST_F(CharacterSpriteUpdaterTest, RepeatsItsPoseOverOutsideChangesWhileTheBoneHoldsStill) {
    auto* sprite = Make(eng::Euler(0, 0, -90));
    E().Step();
    eng::Transform& t = sprite->transform();
    const glm::quat aligned = t.localRotation();
    const glm::vec3 stretched = t.localScale();

    t.SetLocalScale({3.0f, 3.0f, 3.0f});
    E().Step();
    EXPECT_EQ(t.localScale(), stretched);
    t.SetLocalRotation(eng::Euler(10, 20, 30));
    E().Step();
    EXPECT_EQ(t.localRotation(), aligned);

    bone->transform().SetRotation(eng::Euler(-60, 0, 0));
    E().Step();
    EXPECT_TRUE(Near(t.up(), eng::WORLD_UP));
    EXPECT_TRUE(Near(t.localScale(), {1.0f, 1.0f, 1.0f}));
}

// The pass visits only sprites whose inputs may have changed: after any change, a sprite must show
// what a sprite made fresh in the changed situation shows.
TEST_F(CharacterSpriteUpdaterTest, FollowsEveryChangeOfWhatItFollowsAsAFreshSpriteWould) {
    struct Case {
        const char* name;
        std::function<void(eng::SceneObject* root, CharacterSpriteUpdater* sprite)> change;
        std::function<void()> before = [] {};  // before the sprite is added
    };
    std::vector<eng::SceneObject*> earlier;  // sprites added before it
    auto turn = [](eng::SceneObject* root) { root->transform().SetLocalRotation(eng::Euler(20, 35, -70)); };
    const Case cases[] = {
        {"the bone's parent turns", [&](eng::SceneObject* root, CharacterSpriteUpdater*) { turn(root); }},
        {"turned while disabled",
         [&](eng::SceneObject* root, CharacterSpriteUpdater* sprite) {
             sprite->SetEnabled(false);
             turn(root);
             E().Step();
             sprite->SetEnabled(true);
         }},
        {"turned while inactive",
         [&](eng::SceneObject* root, CharacterSpriteUpdater* sprite) {
             sprite->gameObject()->SetActive(false);
             turn(root);
             E().Step();
             sprite->gameObject()->SetActive(true);
         }},
        {"another axis followed",
         [](eng::SceneObject*, CharacterSpriteUpdater* sprite) { sprite->SetBoneDirection(Direction::posX); }},
        {"another axis laid",
         [](eng::SceneObject*, CharacterSpriteUpdater* sprite) { sprite->SetPlaneDirection(Direction::negX); }},
        {"after most sprites added before it went",
         [&](eng::SceneObject* root, CharacterSpriteUpdater*) {
             for (auto* o : earlier) eng::Destroy(o);
             E().Step();  // their places close up
             turn(root);
         },
         [&] {
             for (int i = 0; i < 300; ++i)
                 earlier.push_back(E().CreateObject("Earlier"));
             for (auto* o : earlier) o->AddComponent<CharacterSpriteUpdater>();
         }},
    };
    for (const Case& c : cases) {
        c.before();
        auto* root = E().CreateObject("Root");
        root->transform().SetLocalRotation(eng::Euler(0, 0, -90));
        auto* boneObject = E().CreateObject("Bone", &root->transform());
        boneObject->transform().SetLocalRotation(eng::Euler(-30, 0, 0));
        auto* spriteObject = E().CreateObject("Sprite", &boneObject->transform());
        spriteObject->transform().SetLocalScale(BASE_SCALE);
        auto* sprite = spriteObject->AddComponent<CharacterSpriteUpdater>();
        E().Step();
        c.change(root, sprite);
        E().Step();

        CharacterSpriteUpdater::Settings fresh;
        fresh.boneDirection = sprite->boneDirection();
        fresh.planeDirection = sprite->planeDirection();
        auto* reference = Make(boneObject->transform().rotation(), fresh);
        E().Step();
        const eng::Transform& got = sprite->transform();
        const eng::Transform& want = reference->transform();
        for (const glm::vec3& v : {eng::WORLD_RIGHT, eng::WORLD_UP, eng::WORLD_FORWARD})
            EXPECT_TRUE(Near(got.rotation() * v, want.rotation() * v)) << c.name;
        EXPECT_TRUE(Near(got.localScale(), want.localScale())) << c.name;
    }
}

TEST_F(CharacterSpriteUpdaterTest, TurnsToFaceAlongWorldZOnceMadeALooseCopyAfterItStarted) {
    auto* sprite = Make(eng::Euler(30, 50, 20));
    E().Step();
    sprite->SetLookAtCameraMode(true);
    E().Step();
    EXPECT_TRUE(Near(sprite->transform().forward(), eng::WORLD_FORWARD));
}

// A sprite on another sprite's transform follows that sprite's new pose within the same frame when
// it was added after it, as the after-every-frame order has it.
TEST_F(CharacterSpriteUpdaterTest, ASpriteOnAnEarlierSpriteFollowsItsPassInTheSameFrame) {
    auto* outer = Make(eng::Euler(0, 0, -90));
    auto* innerObject = E().CreateObject("Inner", &outer->transform());
    innerObject->transform().SetLocalScale(BASE_SCALE);
    CharacterSpriteUpdater::Settings s;
    s.boneDirection = Direction::posX;
    auto* inner = innerObject->AddComponent<CharacterSpriteUpdater>(s);
    E().Step();
    const glm::quat before = inner->transform().localRotation();
    bone->transform().SetRotation(eng::Euler(-40, 10, 60));
    E().Step();
    const glm::quat after = inner->transform().localRotation();
    EXPECT_NE(after, before);
    const glm::vec3 scaled = inner->transform().localScale();
    E().Step();
    EXPECT_EQ(inner->transform().localRotation(), after);
    EXPECT_EQ(inner->transform().localScale(), scaled);
}
