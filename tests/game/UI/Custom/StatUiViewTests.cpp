/*
 * Covers the three ways to fill a stat row: the hero's own value, a dragged item's value and a
 * bonus. Hero rows combine the Stats argument with the save record and the injected hero, while
 * the other two use just what they are given. The row rounds the number for display and punches
 * the label when its rule says so, with the tween tagged by the label's transform. Tests that
 * render repeatedly let each punch end first, except the one that overlaps two on purpose.
 */
#include "UI/Custom/StatUiView.h"

#include "GameCore/Player/PlayerController.h"
#include "GameCore/Stats/StatValue.h"
#include "GameCore/Stats/Stats.h"
#include "SaveModels/SaveGameModel.h"
#include "WidgetFixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

// Rows injected from a scope holding the record and a hero whose health and melee damage are the
// record's bought bonuses (its items' table is all zeros).
class StatRowTest : public WidgetTest {
protected:
    StatRowTest() {
        // Each stat has a colored and a simple icon. Hero and bonus rows show the colored one,
        // dragged items the simple one, so the names tell which path ran.
        config.SetStatsIcons({{StatsType::Health, {S("Health/Colored"), S("Health/Simple")}},
                              {StatsType::MeleeDamage, {S("Melee/Colored"), S("Melee/Simple")}},
                              {StatsType::RangeDamage, {S("Range/Colored"), S("Range/Simple")}},
                              {StatsType::Armor, {S("Armor/Colored"), S("Armor/Simple")}},
                              {StatsType::AttackSpeed, {S("Speed/Colored"), S("Speed/Simple")}}});
        container.BindInstance(&save);
        container.BindInstance(&hero);
        // Has to follow the bindings, because the hero takes its collaborators from this
        // container.
        hero.Inject(container);
        log.Clear();  // the hero's other collaborators are not bound here
    }

    // The label and icon members point at the row built last, and the helpers below read them; a
    // second row would redirect those checks.
    StatUiView* MakeRow(StatsType type) {
        eng::SceneObject* root = E().CreateObject("Row", &canvas->transform());
        StatUiView::Settings s;
        s.statAmount = E().CreateObject("Amount", &root->transform())->AddComponent<eng::Text>();
        s.statIcon = E().CreateObject("Icon", &root->transform())->AddComponent<eng::Image>();
        s.statType = type;
        label = s.statAmount;
        icon = s.statIcon;
        auto* row = root->AddComponent<StatUiView>(s);
        // Injection comes after the component is added, so that the row is there to receive the
        // record and the hero.
        container.InjectGameObject(root);
        return row;
    }
    bool Punching() { return E().tweens().IsTweening(&label->transform()); }
    float LabelScale() const { return label->transform().localScale().x; }
    // Lets a running punch end, so that the next step's punch is seen afresh.
    void Settle() { Advance(1.0f); }

    SaveGameModel save;
    PlayerController hero{nullptr};
    eng::Text* label = nullptr;
    eng::Image* icon = nullptr;
};

// One render in a sequence on the same row. Whether it punches depends on the step before it, so
// the order of steps matters.
struct Shown {
    float value;
    const char* text;
    bool punch;
};
struct HeroRowCase {
    const char* name;
    StatsType type;
    const char* icon;
    std::vector<Shown> steps;
};
void PrintTo(const HeroRowCase& c, std::ostream* os) { *os << c.name; }

class HeroRow : public StatRowTest, public testing::WithParamInterface<HeroRowCase> {};

// The health steps trace the rule. 2.5 shows "2" and punches, up from nothing; 2.505 shows "3" but
// rose by just 0.005, so it does not; 3.5 punches; 1 does not. The rise is thus measured on the
// value and not on the rounded text.
TEST_P(HeroRow, ShowsTheValueAndPunchesOnlyWhenItImproves) {
    const HeroRowCase& c = GetParam();
    StatUiView* row = MakeRow(c.type);
    // Shared by all steps, with each value replacing the last: armor 4.5 followed by 4.52 shows
    // "5", where a sum would show "9".
    Stats stats;
    for (const Shown& step : c.steps) {
        SCOPED_TRACE(step.value);
        // Health and melee damage are read from the save record, so for them the Stats passed to
        // Setup stay empty.
        if (c.type == StatsType::Health)
            save.PlayerHealth(step.value);
        else if (c.type == StatsType::MeleeDamage)
            save.PlayerDamage(step.value);
        else
            stats.ChangeStat(c.type, step.value, false);
        row->Setup(stats);
        EXPECT_EQ(label->text, step.text);
        EXPECT_EQ(SpriteName(icon), c.icon);
        EXPECT_EQ(Punching(), step.punch);
        Settle();
    }
}

// Numbers round halves to even; a rise must beat 0.01, a cooldown must shorten by 0.1 s.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeroRow,
    testing::Values(
        HeroRowCase{"Health",
                    StatsType::Health,
                    "Health/Colored",
                    {{2.5f, "2", true}, {2.505f, "3", false}, {3.5f, "4", true}, {1.0f, "1", false}}},
        // The bought bonus counts: the items' table holds none of it.
        HeroRowCase{"MeleeDamage",
                    StatsType::MeleeDamage,
                    "Melee/Colored",
                    {{0.005f, "0", false}, {10.5f, "10", true}, {10.5f, "10", false}}},
        HeroRowCase{"RangeDamage", StatsType::RangeDamage, "Range/Colored", {{2.5f, "2", true}, {0.0f, "0", false}}},
        HeroRowCase{"Armor", StatsType::Armor, "Armor/Colored", {{4.5f, "4", true}, {4.52f, "5", true}}},
        // The hero's cooldown is 0.5 s: the first render does not punch, nor do later ones.
        HeroRowCase{
            "AttackSpeed", StatsType::AttackSpeed, "Speed/Colored", {{0.0f, "0.5 s", false}, {0.0f, "0.5 s", false}}}),
    [](const testing::TestParamInfo<HeroRowCase>& p) { return p.param.name; });

TEST_F(StatRowTest, HeroRowPunchSwellsTheNumberAndRestsItAtOne) {
    StatUiView* row = MakeRow(StatsType::Health);
    save.PlayerHealth(100.0f);
    // An empty Stats will do, since the 100 health comes from the record.
    row->Setup(Stats());
    EXPECT_FALSE(E().tweens().IsTweening(row));  // untagged
    Advance(StatUiView::PUNCH_SECONDS / 2);
    // The swell is at its largest halfway through and is gone at the full time.
    EXPECT_NEAR(LabelScale(), 1.0f + StatUiView::PUNCH, 1e-4f);
    Advance(StatUiView::PUNCH_SECONDS / 2);
    EXPECT_EQ(label->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(Punching());
}

// The comparison is with the previous render and not with the highest so far: 4.5 punches after 3
// although 5 was shown earlier. 4.4 after 4.5 does not punch, and both read "4".
TEST_F(StatRowTest, DraggedItemRowPunchesOnlyAboveTheNumberLastShown) {
    StatUiView* row = MakeRow(StatsType::Health);  // the row's own stat is not read here
    struct Step {
        float value;
        const char* text;
        bool punch;
    };
    for (const Step& step : {Step{0.0f, "0", false}, Step{5.0f, "5", true}, Step{3.0f, "3", false},
                             Step{4.5f, "4", true}, Step{4.4f, "4", false}}) {
        SCOPED_TRACE(step.value);
        Stats stats{{StatsType::MeleeDamage, step.value}};
        row->Setup(stats, StatsType::MeleeDamage);
        EXPECT_EQ(label->text, step.text);
        EXPECT_EQ(SpriteName(icon), "Melee/Simple");
        EXPECT_EQ(Punching(), step.punch);
        Settle();
    }
}

// The same value is rendered twice, and the second time punches as well, so no comparison with the
// last number is made here. 2.5 rounds to the even 2 before the plus is added.
TEST_F(StatRowTest, BonusRowShowsAPlusAndAlwaysPunches) {
    StatUiView* row = MakeRow(StatsType::Health);
    for (int i = 0; i < 2; ++i) {
        row->Setup(StatValue(2.5f), StatsType::Armor);
        EXPECT_EQ(label->text, "+2");
        EXPECT_EQ(SpriteName(icon), "Armor/Colored");
        EXPECT_TRUE(Punching());
        Settle();
    }
}

TEST_F(StatRowTest, PunchDuringAPunchStillLeavesTheNumberAtRest) {
    StatUiView* row = MakeRow(StatsType::Health);
    row->Setup(Stats{{StatsType::Armor, 3.0f}}, StatsType::Armor);
    Advance(StatUiView::PUNCH_SECONDS / 2);
    // Makes sure the first punch is well under way, so that the second really interrupts it.
    ASSERT_GT(LabelScale(), 1.3f);

    // The number has to go up, from 3 to 5, or there would be no second punch to test.
    row->Setup(Stats{{StatsType::Armor, 5.0f}}, StatsType::Armor);
    EXPECT_EQ(E().tweens().CountByTag(&label->transform()), 1);
    Advance(StatUiView::PUNCH_SECONDS / 2);
    // Reaching the plain peak again means the new punch started from scale 1; had it built on the
    // swollen label, it would have gone higher.
    EXPECT_NEAR(LabelScale(), 1.0f + StatUiView::PUNCH, 1e-4f);
    Advance(StatUiView::PUNCH_SECONDS / 2);
    EXPECT_EQ(label->transform().localScale(), glm::vec3(1.0f));
}

}  // namespace
