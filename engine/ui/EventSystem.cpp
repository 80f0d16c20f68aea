/*
 * Turns the primary pointer's state into press, move and release callbacks, once per frame.
 * Process reads one sample and hands it to Press, Move and Release in that order, and these share
 * the press state: positions, flags and three target references. Press chooses the click and drag
 * targets, Move may turn the press into a drag and give up the click, and Release sends the
 * closing callbacks before clearing the state. What lies under the pointer comes from FrontmostAt,
 * the first of the registered raycasters' sorted hits.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <algorithm>

namespace eng {

namespace {

// Equals the initial value of dragThreshold in the header; keep the two alike, since InstallUi
// calls Reset, which puts this one in place.
constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;

// Whether the object carries an active, enabled component implementing H.
template <typename H>
bool HasHandler(const SceneObject* o) {
    if (!o || o->IsDestroyed() || !o->activeInHierarchy()) return false;
    for (const auto& c : o->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor that handles H.
template <typename H>
SceneObject* FindHandler(SceneObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (HasHandler<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Calls every active, enabled H on the object; a handler that throws is logged and the rest still run.
template <typename H, typename Call>
bool ExecuteOn(SceneObject* o, Call&& call) {
    if (!HasHandler<H>(o)) return false;
    // Gathered before the first call, so a handler that adds or removes components does not
    // disturb the walk over the object's list.
    std::vector<Component*> targets;
    for (const auto& c : o->components())
        if (dynamic_cast<H*>(c.get())) targets.push_back(c.get());
    for (Component* c : targets) {
        if (!c->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            ReportHandlerException("pointer handler", &e);
        } catch (...) {
            ReportHandlerException("pointer handler", nullptr);
        }
    }
    return true;
}

template <typename H, typename Call>
SceneObject* ExecuteHierarchy(SceneObject* from, Call&& call) {
    SceneObject* target = FindHandler<H>(from);
    if (target) ExecuteOn<H>(target, call);
    return target;
}

}  // namespace

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

int InstallUi(Engine& engine) {
    // Only the address matters, as the identity of this installation; token stays 0 when the
    // callback does not run.
    static int key;
    EventSystem::Current().Reset();
    int token = 0;
    engine.InstallOnce(&key, [&token](Engine& e) {
        token = e.AddFrameHook(FramePhase::Input, [] { EventSystem::Current().Process(); });
    });
    return token;
}

void EventSystem::AddRaycaster(GraphicRaycaster* raycaster) {
    // A raycaster listed twice would report each of its hits twice.
    if (raycaster && std::find(_raycasters.begin(), _raycasters.end(), raycaster) == _raycasters.end())
        _raycasters.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(GraphicRaycaster* raycaster) { std::erase(_raycasters, raycaster); }

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    std::vector<RaycastResult> hits;
    const std::vector<GraphicRaycaster*> raycasters = _raycasters;  // a query never changes it, but be safe
    for (GraphicRaycaster* r : raycasters)
        if (!r->IsDestroyed()) r->Raycast(screenPoint, hits);
    SortFrontToBack(hits);
    return hits;
}

void EventSystem::SortFrontToBack(std::vector<RaycastResult>& hits) {
    // Paths compare element by element, and a longer path beats its own prefix: child {0, 2, 1}
    // comes before parent {0, 2}, and {0, 3} before both. Being stable, the sort keeps graphics on
    // one object in the order they were found.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return b.hierarchyOrder < a.hierarchyOrder;
    });
}

std::vector<int> EventSystem::HierarchyOrder(const SceneObject* object) {
    std::vector<int> path;
    if (!object) return path;
    const Transform* t = &object->transform();
    // Collected from the object up and reversed at the end: the third child of the second root
    // gives {1, 2}. Without a current engine the rank stays 0.
    for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
    int rank = 0;
    if (Engine::HasCurrent()) {
        const SceneObject* root = t->gameObject();
        const auto roots = Engine::Current().RootObjects(root->scene());
        rank = static_cast<int>(std::find(roots.begin(), roots.end(), root) - roots.begin());
    }
    path.push_back(rank);
    std::reverse(path.begin(), path.end());
    return path;
}

SceneObject* EventSystem::FrontmostAt(glm::vec2 screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

EventSystem::PointerSample EventSystem::ReadPrimaryPointer() const {
    const InputDevice& input = Input();
    PointerSample s;
    if (Engine::HasCurrent() && Engine::Current().IsEditor()) {
        s.down = input.GetMouseButtonDown(0);
        s.held = input.GetMouseButton(0);
        s.up = input.GetMouseButtonUp(0);
        s.position = input.mousePosition();
        return s;
    }
    // No touch gives an all-false sample, which Process takes as the end of a running press.
    if (input.touchCount() == 0) return s;
    const Touch touch = input.GetTouch(0);
    s.down = touch.phase == TouchPhase::Began;
    s.up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    s.held = !s.up;
    s.position = touch.position;
    return s;
}

void EventSystem::Process() {
    const PointerSample s = ReadPrimaryPointer();
    // A sample with both down and up set goes through Press, Move and Release in one frame and can
    // still click.
    if (s.down) {
        if (_pressing) Release(_lastPosition);  // the previous press was lost without a release
        Press(s.position);
    }
    if (!_pressing) return;
    if (s.held || s.up) Move(s.position);
    // With no touch left the sample's position is (0, 0), so the last followed one stands in for
    // it below.
    if (s.up)
        Release(s.position);
    else if (!s.held)
        Release(_lastPosition);  // the pointer went away
}

PointerEventData EventSystem::MakeData(glm::vec2 position, glm::vec2 delta) const {
    PointerEventData data;
    data.position = position;
    data.delta = delta;
    data.pressPosition = _pressPosition;
    data.pointerPress = _clickTarget.Get();
    data.pointerDrag = _dragTarget.Get();
    data.dragging = _dragging;
    return data;
}

void EventSystem::Press(glm::vec2 position) {
    _pressing = true;
    _dragging = false;
    _eligibleForClick = true;
    _pressPosition = _lastPosition = position;
    _lastDelta = glm::vec2(0.0f);

    SceneObject* current = FrontmostAt(position);
    // The three references can differ: a press on a button's label keeps the label here and the
    // button as the click target.
    _pressedOn = current;
    _clickTarget = FindHandler<IPointerClickHandler>(current);
    _dragTarget = FindHandler<IDragHandler>(current);
    PointerEventData data = MakeData(position, glm::vec2(0.0f));
    data.pointerCurrent = current;
    ExecuteHierarchy<IPointerDownHandler>(current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(glm::vec2 position) {
    const glm::vec2 delta = position - _lastPosition;
    // Kept up to date even without a drag target, since Release uses the delta and Process the
    // position.
    _lastPosition = position;
    _lastDelta = delta;
    SceneObject* drag = _dragTarget.Get();
    if (!drag) return;
    if (_dragging) {
        if (delta == glm::vec2(0.0f)) return;
        PointerEventData data = MakeData(position, delta);
        data.pointerCurrent = FrontmostAt(position);
        ExecuteOn<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
        return;
    }
    // At threshold 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 away. The
    // equality test keeps a still pointer from dragging when the threshold is 0.
    if (position == _pressPosition || glm::length(position - _pressPosition) < dragThreshold) return;

    _dragging = true;
    PointerEventData data = MakeData(position, delta);
    data.pointerCurrent = FrontmostAt(position);
    ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // A press that turns into another object's drag is over for the pressed object.
    SceneObject* click = _clickTarget.Get();
    // Also true when there is no click target. When one object handles both, the press lives on,
    // and releasing over it sends the click and then the end of the drag.
    if (click != drag) {
        ExecuteHierarchy<IPointerUpHandler>(_pressedOn.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        _pressedOn.Reset();
        _clickTarget.Reset();
        _eligibleForClick = false;
    }
    // Built afresh, since the click target may have been cleared above and the handlers may have
    // changed what lies under the pointer.
    data = MakeData(position, delta);
    data.pointerCurrent = FrontmostAt(position);
    if (SceneObject* stillDragging = _dragTarget.Get())
        ExecuteOn<IDragHandler>(stillDragging, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(glm::vec2 position) {
    SceneObject* current = FrontmostAt(position);
    PointerEventData data = MakeData(position, _lastDelta);
    data.pointerCurrent = current;
    ExecuteHierarchy<IPointerUpHandler>(_pressedOn.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    SceneObject* click = _clickTarget.Get();
    // Compares handlers rather than hit objects, so pressing a button's label and releasing on its
    // icon still clicks.
    if (_eligibleForClick && click && FindHandler<IPointerClickHandler>(current) == click)
        ExecuteOn<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });

    SceneObject* drag = _dragTarget.Get();
    if (_dragging && drag) ExecuteOn<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });

    _pressing = false;
    _dragging = false;
    _eligibleForClick = false;
    _pressedOn.Reset();
    _clickTarget.Reset();
    _dragTarget.Reset();
}

// Sends no pointer-up or end-drag callbacks, and keeps the registered raycasters.
void EventSystem::Reset() {
    _pressing = false;
    _dragging = false;
    _eligibleForClick = false;
    _pressPosition = _lastPosition = _lastDelta = glm::vec2(0.0f);
    _pressedOn.Reset();
    _clickTarget.Reset();
    _dragTarget.Reset();
    dragThreshold = DEFAULT_DRAG_THRESHOLD;
}

}  // namespace eng
