/*
 * Checks that a health bar's slider follows its fighter's health through the events of the fake
 * fighter on the same object. Tests set the health fields directly and raise the change event by
 * hand, or let TakeDamage raise the events itself. Make has to run first, since it fills the
 * fixture's pointers and steps the engine once so that the bar is started before an event is
 * raised.
 */
#include "BattleField/HealthBar.h"
#include "FakeFighter.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"

namespace {

class HealthBarTest : public EngineTest {
protected:
    // A fighter with a bar on its own object and the slider on a child; started.
    void Make(float current, float maximum) {
        auto* root = E().CreateObject("Fighter");
        fighter = root->AddComponent<FakeFighter>(current, maximum);
        slider = E().CreateObject("Slider", &root->transform())->AddComponent<eng::Slider>();
        bar = root->AddComponent<HealthBar>(slider);
        E().Step();
    }

    FakeFighter* fighter = nullptr;
    eng::Slider* slider = nullptr;
    HealthBar* bar = nullptr;
};

}  // namespace

TEST_F(HealthBarTest, StartsFullAndFollowsTheShareOfHealth) {
    struct Case {
        float current, maximum, expected;
    };
    // A maximum of 0 (a fighter without health) shows an empty bar rather than NaN.
    for (Case c : {Case{50, 100, 0.5f}, Case{0, 100, 0}, Case{-5, 100, 0}, Case{150, 100, 1}, Case{10, 0, 0},
                   Case{0, 0, 0}}) {
        // Every case gets a new fighter and bar, so a value left by the previous case cannot pass
        // for the expected one.
        Make(100, 100);
        EXPECT_FLOAT_EQ(slider->value(), 1.0f);
        fighter->current = c.current;
        fighter->maximum = c.maximum;
        fighter->OnHealthChanged.Raise();
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.current << " of " << c.maximum;
    }
}

TEST_F(HealthBarTest, HidesAtDeathAndShowsAgainOnTheNextChange) {
    Make(10, 10);
    // The fake raises the health change before the death, so the bar is hidden last and stays
    // hidden.
    fighter->TakeDamage(10, true);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_FALSE(slider->gameObject()->activeSelf());

    fighter->current = 5;
    fighter->OnHealthChanged.Raise();
    EXPECT_TRUE(slider->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(HealthBarTest, ABarDestroyedBeforeItsFighterLeavesTheFightersEvents) {
    Make(10, 10);
    E().Destroy(bar);
    E().Step();
    EXPECT_EQ(fighter->OnHealthChanged.Count(), 0);
    EXPECT_EQ(fighter->OnDie.Count(), 0);
    // Health falls to -10, so the death event is raised too; the slider staying active shows that
    // no handler of the destroyed bar ran.
    fighter->TakeDamage(20, true);
    EXPECT_TRUE(slider->gameObject()->activeSelf());
}

TEST_F(HealthBarTest, WithoutAFighterOnItsObjectItSaysSo) {
    auto* root = E().CreateObject("Lonely");
    root->AddComponent<HealthBar>(nullptr);
    E().Step();
    EXPECT_EQ(log.Texts(eng::LogLevel::Error), std::vector<std::string>{"HealthBar on Lonely finds no fighter"});
}
