#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Lifecycle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"

#include <glm/glm.hpp>

#include <string_view>

class Timer;

// The scene's pointer service: turns the first mouse button (in the editor) or the first touch (on
// a device) into press, drag and release events with screen positions in pixels, once per timer
// tick, and answers two questions about the UI under a screen point. There is no tap threshold:
// every press is reported, and subscribers decide.
class InputManager : public eng::IDisposable {
public:
    // Tag of the tutorial's mask elements; one in front ends the search for a component under the point.
    static constexpr std::string_view TUTOR_MASK_TAG = "TutorMask";

    // The pointer was pressed (position).
    eng::Event<glm::vec2> OnInputDown;
    // The pointer is held (editor: every tick, moving or not) or moved (device): position, frame
    // delta, total delta since the press.
    eng::Event<glm::vec2, glm::vec2, glm::vec2> OnDrag;
    // The pointer was released: position, frame delta, total delta since the press.
    eng::Event<glm::vec2, glm::vec2, glm::vec2> OnInputUp;

    // True from the first drag of a press until its release.
    bool IsSwiping() const { return _isSwiping; }

    // Keeps the UI canvas's raycaster and the timer, and ticks on the timer from now on. A second
    // call moves to the new timer instead of ticking twice.
    void Init(eng::GraphicRaycaster* uiRaycaster, Timer* timer);
    // Drops every handler of the three events, stops ticking, forgets the timer and the raycaster.
    void Dispose() override;

    // True when the UI canvas has no element at the point (its own elements only, not overlays on
    // other canvases): the point is free, not over the UI. Without a raycaster (none given, or
    // destroyed since) every point is free.
    bool IsPointerOverUIObject(glm::vec2 pointerPosition) const;

    // Walks every raycaster's hits at the point, front to back: a "TutorMask" element ends the walk
    // with false; the first element that carries a T gives it, with true. Otherwise false.
    template <typename T>
    bool TryGetComponentOnUi(glm::vec2 screenPosition, T*& resultComponent) const {
        resultComponent = nullptr;
        for (const eng::RaycastResult& hit : eng::EventSystem::Current().RaycastAll(screenPosition)) {
            if (hit.gameObject->tag == TUTOR_MASK_TAG) return false;
            if (T* found = hit.gameObject->GetComponent<T>()) {
                resultComponent = found;
                return true;
            }
        }
        return false;
    }

private:
    void Update();
    void UpdateEditor();
    void UpdateDevice();

    bool _isSwiping = false;
    Timer* _timer = nullptr;                       // not owned; none before Init and after Dispose
    eng::Ref<eng::GraphicRaycaster> _uiRaycaster;  // the UI canvas's; reads as none once destroyed
    glm::vec2 _startTouchPosition{0.0f};           // where the current press began; zero when none
    glm::vec2 _currentTouchPosition{0.0f};         // the last drag or release position
    glm::vec2 _prevFrameTouchPosition{0.0f};       // editor: the previous drag position
};
