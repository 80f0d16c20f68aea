/*
 * Checks a strip of merge points through its two setters: the capacity builds the points and the
 * progress lights them. Capacity has to come first, because progress is ignored on a hidden strip
 * and logged as an error on an active one that has no points. An animated change pops the newest
 * lit point with tweens tagged by the strip, and the tests step those tweens by hand to see them
 * peak, end or get cut off.
 */
#include "UI/Custom/MergeProgress.h"

#include "WidgetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr eng::Color BLACK{0, 0, 0, 1};

class MergeProgressTest : public WidgetTest {
protected:
    // Passing null for the template gives a strip that can be activated but has nothing to build
    // its points from.
    MergeProgress* Strip(eng::Template* points) {
        return MakeStrip(E().CreateObject("Slot", &canvas->transform()), points);
    }
    // Lists sprite names in point order, so one comparison checks both the number of points and
    // which of them are lit.
    std::vector<std::string> Sprites(const MergeProgress& strip) {
        std::vector<std::string> names;
        for (const auto& p : strip.CurrentPoints()) names.push_back(SpriteName(p.Get()));
        return names;
    }
};

TEST_F(MergeProgressTest, CapacityMakesThatManyUnlitPointsAndReplacesTheOldOnes) {
    MergeProgress* strip = Strip(pointTemplate.get());
    strip->SetCapacity(2);
    // A copy of the references is needed because the next call replaces the strip's own list. Each
    // reference turns false once its image is destroyed.
    std::vector<eng::Ref<eng::Image>> first = strip->CurrentPoints();

    strip->SetCapacity(3);

    EXPECT_TRUE(strip->IsActive());
    EXPECT_EQ(strip->Capacity(), 3);
    EXPECT_EQ(strip->Progress(), 0);
    for (const auto& old : first) EXPECT_FALSE(old);
    EXPECT_EQ(Sprites(*strip), (std::vector<std::string>{"Point/Off", "Point/Off", "Point/Off"}));
    // The fixture creates the points' container as the strip's first child, which is why index 0
    // finds it.
    eng::Transform* points = strip->transform().GetChild(0);
    for (const auto& p : strip->CurrentPoints()) {
        EXPECT_EQ(p->transform().parent(), points);
        EXPECT_EQ(p->color, BLACK);
    }
}

// Hiding does not clear: the two points made earlier survive a capacity of 0, and a later progress
// call changes neither the count nor the log.
TEST_F(MergeProgressTest, NoCapacityHidesTheStripAndKeepsItsPoints) {
    MergeProgress* strip = Strip(pointTemplate.get());
    strip->SetCapacity(2);
    strip->SetCapacity(0);
    EXPECT_FALSE(strip->IsActive());
    EXPECT_FALSE(strip->gameObject()->activeSelf());
    ASSERT_EQ(strip->CurrentPoints().size(), 2u);
    for (const auto& p : strip->CurrentPoints()) EXPECT_TRUE(p);
    // Not active: progress is ignored, silently.
    strip->SetProgress(2, true);
    EXPECT_EQ(strip->Progress(), 0);
    EXPECT_FALSE(T().IsTweening(strip));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(MergeProgressTest, ProgressOnANeverActiveStripDoesNothing) {
    MergeProgress* strip = Strip(pointTemplate.get());
    strip->SetProgress(1, false);
    EXPECT_EQ(strip->Progress(), 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(MergeProgressTest, ActiveStripWithoutPointsLogs) {
    MergeProgress* strip = Strip(nullptr);
    strip->SetCapacity(2);  // its own SetProgress(0) already finds no point
    strip->SetProgress(1, false);
    EXPECT_EQ(strip->Progress(), 0);
    // Two identical entries are expected, one from the call inside SetCapacity and one from the
    // explicit SetProgress.
    EXPECT_EQ(log.Texts(eng::LogLevel::Error),
              (std::vector<std::string>(2, "MergeProgress not initialized. Call SetCapacity first.")));
}

// The swell peaks halfway through POINT_PUNCH_SECONDS, while the flash needs that whole time to
// reach white and as long again to return to black. The checks therefore fall at half, one and two
// punch lengths.
TEST_F(MergeProgressTest, AnimatedProgressPopsTheNewestLitPointOnly) {
    MergeProgress* strip = Strip(pointTemplate.get());
    strip->SetCapacity(3);
    strip->SetProgress(3, true);
    EXPECT_EQ(strip->Progress(), 3);
    EXPECT_EQ(Sprites(*strip), (std::vector<std::string>{"Point/On", "Point/On", "Point/On"}));
    eng::Image* newest = strip->CurrentPoints()[2].Get();

    Advance(MergeProgress::POINT_PUNCH_SECONDS / 2);
    EXPECT_NEAR(newest->transform().localScale().x, 1.0f + MergeProgress::POINT_PUNCH, 1e-4f);
    EXPECT_GT(newest->color.r, 0.5f);  // flashing toward white
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(strip->CurrentPoints()[i]->transform().localScale(), glm::vec3(1.0f));
        EXPECT_EQ(strip->CurrentPoints()[i]->color, BLACK);
    }
    Advance(MergeProgress::POINT_PUNCH_SECONDS / 2);
    EXPECT_EQ(newest->color, (eng::Color{1, 1, 1, 1}));
    Advance(MergeProgress::POINT_PUNCH_SECONDS);
    EXPECT_EQ(newest->color, BLACK);
    EXPECT_EQ(newest->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(T().IsTweening(strip));
}

// With nothing lit there is no newest point, so asking for the animation must not start a tween.
TEST_F(MergeProgressTest, ZeroProgressAnimatedPopsNothing) {
    MergeProgress* strip = Strip(pointTemplate.get());
    strip->SetCapacity(3);
    strip->SetProgress(0, true);
    EXPECT_EQ(Sprites(*strip), (std::vector<std::string>{"Point/Off", "Point/Off", "Point/Off"}));
    EXPECT_FALSE(T().IsTweening(strip));
}

TEST_F(MergeProgressTest, NewProgressKillsTheRunningPopAndRestsEveryPoint) {
    MergeProgress* strip = Strip(pointTemplate.get());
    strip->SetCapacity(3);
    strip->SetProgress(1, true);
    Advance(0.1f);
    eng::Image* first = strip->CurrentPoints()[0].Get();
    // Guards the test itself: unless the first point is visibly swollen here, the reset checked
    // below would prove nothing.
    ASSERT_GT(first->transform().localScale().x, 1.0f);

    strip->SetProgress(2, false);
    EXPECT_EQ(first->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(first->color, BLACK);
    // Further time shows that the pop was really killed; a surviving tween would move the scale
    // away from 1 again.
    Advance(0.1f);
    EXPECT_EQ(first->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(T().IsTweening(strip));
}

TEST_F(MergeProgressTest, APopDiesWithItsPoint) {
    MergeProgress* strip = Strip(pointTemplate.get());
    strip->SetCapacity(2);
    strip->SetProgress(2, true);
    // The strip, which is the tag, stays alive and only the popping point is destroyed. The tween
    // therefore has to end with the object it animates, without logging an error.
    eng::Destroy(strip->CurrentPoints()[1]->gameObject());
    Advance(0.1f);
    EXPECT_FALSE(T().IsTweening(strip));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

}  // namespace
