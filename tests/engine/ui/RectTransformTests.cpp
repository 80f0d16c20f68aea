/*
 * Checks how a rectangle's anchors, pivot, size and parent chain turn into a place on the screen,
 * and how a screen point is turned back into local coordinates. The expected numbers follow from a
 * root canvas that starts at the origin and has one unit per pixel. The last test covers
 * rectangles that cannot be converted, where the call must fail and leave its output alone.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/RectTransformUtility.h"
#include "support/UiFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace {

// Rotations and divisions round, so points are compared within a thousandth of a unit; the text
// names the failing case.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace

TEST_F(UiTest, ARootCanvasCoversTheScreenOneUnitPerPixel) {
    eng::Screen::SetSize({720, 1280});
    eng::Canvas* canvas = MakeCanvas("UI");
    EXPECT_EQ(canvas->rectTransform()->WorldRect(), (eng::Rect{0, 0, 720, 1280}));
    // The size is shared state. The stretched rectangle further down counts on 1080 x 1920; with
    // 720 x 1280 left in place it would measure 680 x 1240.
    eng::Screen::Reset();
}

TEST_F(UiTest, ScreenPointsLandInTheRectangleRelativeToItsPivot) {
    struct Case {
        glm::vec2 pivot;
        glm::vec2 screen;
        glm::vec2 local;
        bool inside;
    };
    // A 200 x 100 rectangle whose pivot sits at screen (300, 400).
    const Case cases[] = {
        {{0.5f, 0.5f}, {300, 400}, {0, 0}, true},     {{0.5f, 0.5f}, {399, 449}, {99, 49}, true},
        {{0.5f, 0.5f}, {400, 400}, {100, 0}, false},  // the right edge is outside
        {{0.0f, 0.0f}, {350, 420}, {50, 20}, true},   {{0.0f, 0.0f}, {299, 420}, {-1, 20}, false},
        {{1.0f, 1.0f}, {250, 380}, {-50, -20}, true}, {{1.0f, 1.0f}, {350, 420}, {50, 20}, false},
    };
    eng::Canvas* canvas = MakeCanvas("UI");
    eng::Image* image = MakeImage("rect", canvas->transform(), {300, 400}, {200, 100});
    eng::RectTransform* rt = image->rectTransform();
    for (const Case& c : cases) {
        // The pivot stays on its screen point and the rectangle shifts around it: x runs from 200
        // to 400 for a centred pivot, from 300 to 500 for pivot 0 and from 100 to 300 for pivot 1.
        rt->pivot = c.pivot;
        // No case expects -7, so an output left unwritten fails the comparison.
        glm::vec2 local{-7.0f};
        // Conversion succeeds for points outside too; only the containment check below tells them
        // apart.
        ASSERT_TRUE(eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, c.screen, local));
        const std::string what = "pivot " + std::to_string(c.pivot.x) + " point " + std::to_string(c.screen.x);
        ExpectNear(local, c.local, what);
        EXPECT_EQ(eng::RectTransformUtility::RectangleContainsScreenPoint(rt, c.screen), c.inside) << what;
    }
}

TEST_F(UiTest, TheParentChainScalesAndTurnsTheRectangle) {
    eng::Canvas* canvas = MakeCanvas("UI");
    eng::SceneObject* group = E().CreateObject("group", &canvas->transform());
    group->AddComponent<eng::RectTransform>();
    group->transform().SetPosition({500, 500, 0});
    group->transform().SetLocalScale({2, 2, 1});
    group->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    eng::Image* image = MakeImage("rect", group->transform(), {500, 500}, {100, 50});
    image->rectTransform()->pivot = {0, 0};

    // Local x runs up the screen and local y to the left, each unit two pixels.
    EXPECT_EQ(image->rectTransform()->WorldRect(), (eng::Rect{400, 500, 100, 200}));
    // A local point (x, y) lands at (500 - 2y, 500 + 2x), so 480 gives y = 10 and 560 gives x =
    // 30.
    glm::vec2 local;
    ASSERT_TRUE(
        eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(image->rectTransform(), {480, 560}, local));
    ExpectNear(local, {30, 10}, "turned");
}

TEST_F(UiTest, AnchoredPositionIsMeasuredFromTheAnchorsInTheParent) {
    eng::Canvas* canvas = MakeCanvas("UI");
    eng::SceneObject* o = E().CreateObject("corner", &canvas->transform());
    auto* rt = o->AddComponent<eng::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->SetAnchoredPosition({10, 20});
    EXPECT_EQ(o->transform().position(), glm::vec3(10, 20, 0));

    // Moving the transform moves the anchored position with it (tweens move either).
    o->transform().SetPosition({110, 70, 0});
    ExpectNear(rt->anchoredPosition(), {110, 70}, "after a move");

    // Stretched across the parent with a 20-pixel margin all round.
    rt->anchorMax = {1, 1};
    // Added to the span between the anchors: 1080 - 40 = 1040 and 1920 - 40 = 1880. The centred
    // pivot then splits the 40 evenly, 20 on each side.
    rt->sizeDelta = {-40, -40};
    rt->pivot = {0.5f, 0.5f};
    rt->SetAnchoredPosition({0, 0});
    EXPECT_EQ(rt->WorldRect(), (eng::Rect{20, 20, 1040, 1880}));
}

TEST_F(UiTest, ConversionRefusesWhatHasNoArea) {
    glm::vec2 local{5, 5};
    EXPECT_FALSE(eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {1, 1}, local));
    EXPECT_TRUE(log.Contains("ScreenPointToLocalPointInRectangle needs a rectangle."));

    eng::Canvas* canvas = MakeCanvas("UI");
    eng::Image* image = MakeImage("flat", canvas->transform(), {300, 400});
    image->transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(
        eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(image->rectTransform(), {300, 400}, local));
    // Full scale again, so the next refusal comes from the rotation alone.
    image->transform().SetLocalScale({1, 1, 1});
    image->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // edge-on
    EXPECT_FALSE(
        eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(image->rectTransform(), {300, 400}, local));
    EXPECT_EQ(local, glm::vec2(5, 5));
    EXPECT_TRUE(HitNames({300, 400}).empty());
}
