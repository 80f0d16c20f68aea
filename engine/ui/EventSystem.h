#pragma once

#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <glm/glm.hpp>

#include <vector>

namespace eng {

class Engine;
class GraphicRaycaster;
class SceneObject;

// The one UI hit test, and the pointer callbacks that go through it.
//
// Hit order, front to back: the canvas's sorting order (higher first), then draw order (later in
// the hierarchy first). Everything is looked up at the moment of the query, so an object
// deactivated or destroyed a moment ago is no longer hit.
//
// Pointer callbacks follow the primary pointer: the first mouse button in the editor, the first
// touch otherwise (the game's own rule). Per frame, after the input device is sampled:
//   press:    IPointerDownHandler on the frontmost hit object or its nearest ancestor that has one;
//             the click target is the nearest IPointerClickHandler that way, the drag target the
//             nearest IDragHandler.
//   move:     once the pointer is dragThreshold pixels from the press position, IBeginDragHandler
//             then IDragHandler on the drag target; when the click target is another object, the
//             press is over: IPointerUpHandler goes out at once and the click is lost. Later moves,
//             IDragHandler.
//   release:  IPointerUpHandler from the pressed object up; IPointerClickHandler on the click target
//             when the frontmost hit at the release leads to the same target; IEndDragHandler on
//             the drag target when a drag began.
// A callback reaches only active, enabled components, so a target deactivated during a press hears
// nothing more of it.
class EventSystem {
public:
    static EventSystem& Current();

    // Pixels a press must move before it becomes a drag.
    float dragThreshold = 10.0f;

    // Front to back: the hits of every active raycaster at the point.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;

    // Sends this frame's pointer callbacks; the Input phase calls it after the device is sampled.
    void Process();
    // Forgets the current press and drag, and restores the default threshold.
    void Reset();

    // Raycasters register themselves while enabled.
    void AddRaycaster(GraphicRaycaster* raycaster);
    void RemoveRaycaster(GraphicRaycaster* raycaster);

    static void SortFrontToBack(std::vector<RaycastResult>& hits);
    // An object's place in the hierarchy: its root's rank among the roots of its scene, then the
    // sibling index at each level down to it.
    static std::vector<int> HierarchyOrder(const SceneObject* object);

private:
    struct PointerSample {
        bool down = false;
        bool held = false;
        bool up = false;
        glm::vec2 position{0.0f};
    };
    PointerSample ReadPrimaryPointer() const;
    SceneObject* FrontmostAt(glm::vec2 screenPoint) const;
    PointerEventData MakeData(glm::vec2 position, glm::vec2 delta) const;
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release(glm::vec2 position);

    std::vector<GraphicRaycaster*> _raycasters;  // not owned; enabled ones, in enabling order

    bool _pressing = false;
    bool _dragging = false;
    bool _eligibleForClick = false;
    glm::vec2 _pressPosition{0.0f};
    glm::vec2 _lastPosition{0.0f};
    glm::vec2 _lastDelta{0.0f};   // of the last frame the pointer was followed
    Ref<SceneObject> _pressedOn;  // the frontmost hit object at the press
    Ref<SceneObject> _clickTarget;
    Ref<SceneObject> _dragTarget;
};

// Resets the event system's press state and registers its pointer processing in the engine's
// Input phase, after InstallInput's, so that it reads the freshly sampled device. The engine calls
// it on construction; a later call only resets. Returns the hook token, or 0 when already there.
int InstallUi(Engine& engine);

}  // namespace eng
