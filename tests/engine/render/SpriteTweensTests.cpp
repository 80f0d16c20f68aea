/*
 * Fades a sprite's alpha through the engine's tween manager and checks that the other channels
 * stay free, that the tween is found by its renderer, and that it ends without an error when the
 * object is destroyed.
 */
#include "engine/render/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

TEST_F(EngineTest, SpriteFadeDrivesOnlyAlphaTargetsTheRendererAndDiesWithIt) {
    auto* sprite = E().CreateObject("Light")->AddComponent<eng::SpriteRenderer>();
    sprite->color = {0.5f, 0.5f, 0.5f, 0.0f};
    eng::tween::Fade(*sprite, 1.0f, 0.5f).SetEase(eng::Ease::Linear);
    E().tweens().Update(0.25f, 0.25f);
    sprite->color.g = 0.75f;  // set meanwhile: a fade leaves it alone
    E().tweens().Update(0.25f, 0.25f);
    EXPECT_EQ(sprite->color, (eng::Color{0.5f, 0.75f, 0.5f, 1.0f}));

    // This fade is still under way when its object is destroyed, so the next update must drop it.
    eng::tween::Fade(*sprite, 0.0f, 1.0f);
    EXPECT_TRUE(E().tweens().IsTweening(sprite));
    eng::Destroy(sprite->gameObject());
    E().tweens().Update(0.5f, 0.5f);
    EXPECT_EQ(E().tweens().ActiveCount(), 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}
