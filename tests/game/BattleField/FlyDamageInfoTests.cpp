/*
 * Steps a flying damage number through its whole life in engine frames and reads back its text,
 * colour, scale and position. The fixture builds a root object with the text on a child, and the
 * component under test gets that text when it is added. Each flight is prepared with Setup and
 * then begun with StartFly, whose callback reports the end through the completed counter. The
 * tests rely on a fixed frame step, so every check falls on a known moment of the one-second
 * flight.
 */
#include "BattleField/FlyDamageInfo.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

// Deliberately not 1: the number has to end at half of this scale, 1.0, and an absolute 0.5 would
// show up as a mismatch.
constexpr glm::vec3 BASE_SCALE{2.0f, 2.0f, 2.0f};

class FlyDamageInfoTest : public EngineTest {
protected:
    // A step of 0.125 has an exact binary form, so the times add up without error and the exact
    // comparisons at the phase ends hold.
    FlyDamageInfoTest() {
        E().time().frameStep = 0.125f;
        auto* root = E().CreateObject("Number");
        root->transform().SetLocalScale(BASE_SCALE);
        label = E().CreateObject("Amount", &root->transform())->AddComponent<eng::Text>();
        info = root->AddComponent<FlyDamageInfo>(label);
    }
    // Takes as many whole steps as cover the time: Run(0.25f) makes two, Run(0.875f) seven.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += E().time().frameStep) E().Step();
    }
    glm::vec3 Scale() const { return info->transform().localScale(); }

    eng::Text* label = nullptr;
    FlyDamageInfo* info = nullptr;
    int completed = 0;
};

}  // namespace

TEST_F(FlyDamageInfoTest, ShowsTheAmountRoundedHalfToEvenAndNeverZero) {
    struct Case {
        float amount;
        const char* text;
    };
    // 2.5 and 3.5 are ties that go to the even neighbour; 0.3, 0.4 and 0.5 would all round to 0
    // and show 1 instead, while -2 keeps its sign.
    for (Case c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{0.3f, "1"}, Case{0.4f, "1"}, Case{0.5f, "1"},
                   Case{12.6f, "13"}, Case{-2.0f, "-2"}}) {
        info->Setup(c.amount, {1, 2, 3}, false);
        EXPECT_EQ(label->text, c.text) << c.amount;
    }
    EXPECT_EQ(info->transform().position(), glm::vec3(1, 2, 3));
}

TEST_F(FlyDamageInfoTest, PopsUpRisesThenShrinksFromItsFullSizeAndFades) {
    info->Setup(7, {0, 2, 0}, true);
    EXPECT_EQ(label->color, (eng::Color{1, 0, 0, 1}));
    info->StartFly({0, 5.5f, 0}, [this] { ++completed; });
    EXPECT_EQ(Scale(), glm::vec3(0.0f));

    Run(0.25f);
    EXPECT_EQ(Scale(), BASE_SCALE);  // popped up
    Run(0.5f);
    EXPECT_EQ(Scale(), BASE_SCALE);  // the shrink waits out its delay
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);

    // The shrink reads its start value when its delay ends: from the full size, not from the 0
    // the number had when the flight began.
    Run(0.125f);
    EXPECT_GT(Scale().x, BASE_SCALE.x * 0.5f);
    EXPECT_LT(Scale().x, BASE_SCALE.x);
    EXPECT_GT(label->color.a, 0.0f);
    EXPECT_LT(label->color.a, 1.0f);
    EXPECT_EQ(completed, 0);

    Run(0.125f);
    EXPECT_EQ(Scale(), BASE_SCALE * 0.5f);
    EXPECT_EQ(label->color, (eng::Color{1, 0, 0, 0}));
    EXPECT_EQ(info->transform().position(), glm::vec3(0, 5.5f, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(FlyDamageInfoTest, ATakenAgainNumberStartsFreshAndDropsTheOldFlight) {
    info->Setup(7, {0, 0, 0}, true);
    info->StartFly({0, 5, 0}, [this] { ++completed; });
    // Seven steps end inside the shrink, one step before the first flight would complete.
    Run(0.875f);

    info->Setup(3, {4, 0, 0}, false);
    EXPECT_EQ(label->color, (eng::Color{1, 1, 1, 1}));
    info->StartFly({4, 5, 0}, [this] { completed += 10; });
    EXPECT_EQ(Scale(), glm::vec3(0.0f));

    Run(1.0f);
    // Had the old flight lived on, its callback would have added 1 and the sum would be 11.
    EXPECT_EQ(completed, 10);  // the first flight was killed without completing
    EXPECT_EQ(label->color, (eng::Color{1, 1, 1, 0}));
    EXPECT_EQ(info->transform().position(), glm::vec3(4, 5, 0));
}
