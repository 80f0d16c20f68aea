#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Image;
}

// The full-screen black cover that fades in and out; only its alpha changes.
class FillPanel : public eng::Component {
public:
    // Raised when a timed fade-out of the cover has completed.
    eng::Event<> OnHideComplete;
    // Raised when a timed fade-in of the cover has completed.
    eng::Event<> OnShowComplete;

    eng::Image* fillImage = nullptr;  // its own object is what the panel activates and deactivates

    void Init();
    void Show();
    void Hide();
    // Transparent to opaque over `duration` seconds; the cover stays active and black.
    void ShowWithDuration(float duration);
    // Opaque to transparent over `duration` seconds, then the cover is deactivated.
    void HideWithDuration(float duration);

    void OnDisable() override;

private:
    void KillTweens();
};
