/*
 * Draws the main HUD's model into whichever widgets the template supplies and plays two effects: a
 * punch of the coin icon when the balance has risen since the last render, and a damage flash on
 * request. Both effects tag their tweens with the object they move, so a new one can kill its
 * predecessor first.
 */
#include "UI/Huds/MainHud/MainHudView.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <fmt/format.h>

#include <string>

void MainHudView::OnModelChanged(MainHudModel& model) {
    if (_settings.coinsText) _settings.coinsText->text = std::to_string(model.Coins);
    if (eng::Transform* icon = _settings.coinsIconTransform) {
        // Every render starts from rest; the punch, a tween, moves it again after the frame's ticks.
        icon->SetLocalScale(glm::vec3(1.0f));
        // Compared with the last render, so one rise punches once: going from 10 to 15 starts a
        // punch, and the next render at 15 does not. The first render compares with 0.
        if (_prevCoinsAmount < model.Coins) {
            eng::Tweens().Kill(icon);
            eng::tween::PunchScale(*icon, glm::vec3(COINS_PUNCH), COINS_PUNCH_SECONDS, 1, 1.0f).SetId(icon);
        }
    }
    // Stored after a drop too, so going from 50 to 20 and then to 30 punches again.
    _prevCoinsAmount = model.Coins;
    if (_settings.progressSlider) _settings.progressSlider->SetValue(model.LocationProgress);
    if (_settings.lvlText) _settings.lvlText->text = fmt::format("LVL{0}", model.LocationIndex);
    if (_settings.nextLvlSliderText) _settings.nextLvlSliderText->text = fmt::format("{0}", model.LocationIndex + 1);
    if (_settings.stageText) _settings.stageText->text = fmt::format("STAGE {0}/{1}", model.Stage, model.TotalStage);
}

void MainHudView::ShowDamage() {
    eng::Image* image = _settings.damageImage;
    if (!image) return;
    eng::Tweens().Kill(image);
    // A killed flash may leave the alpha anywhere up to DAMAGE_ALPHA, so the new one starts from
    // clear.
    image->color.a = 0.0f;
    eng::Sequence flash = eng::Tweens().NewSequence();
    flash.Append(eng::tween::Fade(*image, DAMAGE_ALPHA, DAMAGE_FADE_SECONDS).SetEase(eng::Ease::OutSine))
        .Append(eng::tween::Fade(*image, 0.0f, DAMAGE_FADE_SECONDS).SetEase(eng::Ease::InSine))
        .SetId(image)
        .SetLivenessCheck(eng::tween::AliveWhile(image->gameObject()));
}
