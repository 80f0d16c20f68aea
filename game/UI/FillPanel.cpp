/*
 * Switches a black cover on and off, at once or by fading its alpha. The timed calls kill the
 * running fade, set the start colour, then tween to the end colour and raise an event on
 * completion. Every fade carries the panel as its tag, which is how KillTweens finds it, also when
 * the panel is disabled.
 */
#include "UI/FillPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace {
constexpr eng::Color OPAQUE_BLACK{0.0f, 0.0f, 0.0f, 1.0f};
constexpr eng::Color TRANSPARENT_BLACK{0.0f, 0.0f, 0.0f, 0.0f};

// Tweens the image's colour to `end`, tagged with the panel.
eng::Tween FadeTo(eng::Image* image, const eng::Color& end, float duration, const void* tag) {
    // The setter writes to the image each step, so the liveness check ties the tween to the
    // image's object.
    return eng::Tweens()
        .To<glm::vec4>([image] { return image->color.ToVec4(); },
                       [image](glm::vec4 c) { image->color = eng::Color::FromVec4(c); }, end.ToVec4(), duration)
        .SetId(tag)
        .SetLivenessCheck(eng::tween::AliveWhile(image->gameObject()));
}
}  // namespace

void FillPanel::KillTweens() { eng::Tweens().Kill(this); }

void FillPanel::Init() {
    fillImage->color = OPAQUE_BLACK;
    fillImage->gameObject()->SetActive(false);
}

void FillPanel::Show() {
    fillImage->color = OPAQUE_BLACK;
    fillImage->gameObject()->SetActive(true);
}

void FillPanel::Hide() {
    fillImage->color = TRANSPARENT_BLACK;
    fillImage->gameObject()->SetActive(false);
}

void FillPanel::ShowWithDuration(float duration) {
    // Two fades at once would both write the colour, and the older one could still complete.
    KillTweens();
    fillImage->gameObject()->SetActive(true);
    fillImage->color = TRANSPARENT_BLACK;
    FadeTo(fillImage, OPAQUE_BLACK, duration, this).OnComplete([this] { OnShowComplete.Raise(); });
}

void FillPanel::HideWithDuration(float duration) {
    KillTweens();
    fillImage->color = OPAQUE_BLACK;
    fillImage->gameObject()->SetActive(true);
    FadeTo(fillImage, TRANSPARENT_BLACK, duration, this).OnComplete([this] {
            // Deactivated before the event, so listeners already find the cover gone.
            fillImage->gameObject()->SetActive(false);
            OnHideComplete.Raise();
        });
}

void FillPanel::OnDisable() { KillTweens(); }
