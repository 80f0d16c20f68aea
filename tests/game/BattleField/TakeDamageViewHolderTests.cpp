/*
 * Follows the blink colour of a fighter's meshes after a hit, frame by frame. Make builds a fake
 * fighter with one active and one inactive mesh under a sprites object and adds the holder last,
 * when both are in their final state. A step then starts the components, and TakeDamage on the
 * fake raises the event that sets off the blink.
 */
#include "BattleField/TakeDamageViewHolder.h"
#include "FakeFighter.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

constexpr eng::Color WHITE{1, 1, 1, 1};
constexpr eng::Color BLACK{0, 0, 0, 1};

class TakeDamageViewHolderTest : public EngineTest {
protected:
    // At this step the blink takes 11 frames: one for the hold and ten for the fade.
    TakeDamageViewHolderTest() { E().time().frameStep = 0.05f; }

    struct Fighter {
        FakeFighter* fighter;
        eng::MeshRenderer* mesh;
        eng::MeshRenderer* hiddenMesh;  // inactive at start: not collected
    };
    Fighter Make(const char* name) {
        auto* root = E().CreateObject(name);
        auto* fighter = root->AddComponent<FakeFighter>(100.0f, 100.0f);
        auto* sprites = E().CreateObject("Sprites", &root->transform());
        auto* mesh = E().CreateObject("Mesh", &sprites->transform())->AddComponent<eng::MeshRenderer>();
        auto* hiddenObject = E().CreateObject("Hidden", &sprites->transform());
        auto* hidden = hiddenObject->AddComponent<eng::MeshRenderer>();
        // Must come before the first engine step, as the holder takes in active meshes only.
        hiddenObject->SetActive(false);
        // Gives both meshes a known colour, so that an untouched mesh reads as black.
        for (auto* m : {mesh, hidden}) m->SetColor("_BlinkColor", BLACK);
        root->AddComponent<TakeDamageViewHolder>(&sprites->transform());
        return {fighter, mesh, hidden};
    }
    static eng::Color Blink(const eng::MeshRenderer* m) { return m->GetColor("_BlinkColor"); }
};

}  // namespace

TEST_F(TakeDamageViewHolderTest, AHitBlinksOnlyThatFightersMeshesWhiteThenBackToBlack) {
    Fighter hit = Make("Hit");
    Fighter other = Make("Other");
    E().Step();

    hit.fighter->TakeDamage(5, false);
    EXPECT_EQ(Blink(hit.mesh), WHITE);
    EXPECT_EQ(Blink(hit.hiddenMesh), BLACK);
    EXPECT_EQ(Blink(other.mesh), BLACK);

    E().Step();  // 0.05 s: the hold is over
    EXPECT_EQ(Blink(hit.mesh), WHITE);
    for (int i = 0; i < 5; ++i) E().Step();  // halfway through the fade
    EXPECT_LT(Blink(hit.mesh).r, 1.0f);
    EXPECT_GT(Blink(hit.mesh).r, 0.0f);
    for (int i = 0; i < 5; ++i) E().Step();
    EXPECT_EQ(Blink(hit.mesh), BLACK);
}

TEST_F(TakeDamageViewHolderTest, AMeshDestroyedDuringItsBlinkIsLeftAlone) {
    Fighter f = Make("Fighter");
    E().Step();
    f.fighter->TakeDamage(5, true);
    // The blink has just begun, so its remaining frames run while the mesh is gone.
    E().Destroy(f.mesh->gameObject());
    // Twelve frames outlast the 11 of a blink.
    for (int i = 0; i < 12; ++i) E().Step();
    f.fighter->TakeDamage(5, true);  // skipped, no error
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}
