/*
 * Runs the colour, fade and anchored position tweens on one image and compares values partway and
 * at the end. The fixture makes a 100 by 100 image on a canvas, and Advance moves the engine's
 * tweens by hand, so a test picks the exact moment of each check.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

namespace {

class UiTweensTest : public UiTest {
protected:
    UiTweensTest() { image = MakeImage("Image", MakeCanvas("Canvas")->transform(), {100.0f, 100.0f}); }
    void Advance(float seconds) { E().tweens().Update(seconds, seconds); }

    eng::Image* image = nullptr;
};

TEST_F(UiTweensTest, ColorDrivesAllChannelsAndFadeOnlyAlpha) {
    image->color = {0.0f, 0.0f, 0.0f, 1.0f};
    eng::tween::Color(*image, {1.0f, 0.5f, 0.25f, 0.0f}, 0.5f).SetEase(eng::Ease::Linear);
    // Half of the 0.5 s under a linear ease gives the midpoint of each channel: red 0 to 1 is 0.5,
    // alpha 1 to 0 is 0.5.
    Advance(0.25f);
    EXPECT_EQ(image->color, (eng::Color{0.5f, 0.25f, 0.125f, 0.5f}));
    Advance(0.25f);
    EXPECT_EQ(image->color, (eng::Color{1.0f, 0.5f, 0.25f, 0.0f}));

    eng::tween::Fade(*image, 1.0f, 0.5f).SetEase(eng::Ease::Linear);
    Advance(0.25f);
    image->color.r = 0.75f;  // set meanwhile: a fade leaves it alone
    Advance(0.25f);
    EXPECT_EQ(image->color, (eng::Color{0.75f, 0.5f, 0.25f, 1.0f}));
}

TEST_F(UiTweensTest, AnchorPositionMovesBothAxesOrOne) {
    eng::RectTransform* rect = image->rectTransform();
    rect->SetAnchoredPosition({10.0f, 20.0f});
    eng::tween::AnchorPos(*rect, {30.0f, -20.0f}, 0.5f);
    Advance(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(30.0f, -20.0f));

    eng::tween::AnchorPosAxis(*rect, 1, 100.0f, 0.5f).SetEase(eng::Ease::Linear);
    Advance(0.25f);
    // Changes x halfway through a tween of axis 1, which must go on writing y without restoring
    // the old x.
    rect->SetAnchoredPosition({-5.0f, rect->anchoredPosition().y});
    Advance(0.25f);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-5.0f, 100.0f));
}

TEST_F(UiTweensTest, TweensTargetTheirElementAndDieWithIt) {
    eng::tween::Color(*image, {1, 1, 1, 1}, 1.0f);
    eng::tween::AnchorPos(*image->rectTransform(), {5.0f, 5.0f}, 1.0f);
    // Kill goes by target and returns how many it ended: the colour tween belongs to the image,
    // the position tween to its RectTransform.
    EXPECT_EQ(E().tweens().Kill(image), 1);
    EXPECT_TRUE(E().tweens().IsTweening(image->rectTransform()));

    eng::tween::Fade(*image, 0.0f, 1.0f);
    eng::Destroy(image->gameObject());
    Advance(0.5f);
    EXPECT_EQ(E().tweens().ActiveCount(), 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

}  // namespace
