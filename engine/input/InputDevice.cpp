/*
 * Turns queued raw events into one frame's view of the pointer, touches and keys. The feeding
 * methods only append to the queue; Sample clears the previous frame's flags, then applies events
 * from the front until one has to wait. The readers see that result until the next Sample.
 * FrameMarks lives for a single Sample call and records presses and releases, which is how a
 * second one is held back.
 */
#include "engine/input/InputDevice.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

InputDevice& Input() {
    static InputDevice device;
    return device;
}

int InstallInput(Engine& engine) {
    static int key;
    Input().Reset();
    int token = 0;
    // The lambda writes to a local by reference, so it must run before this function returns; when
    // it is not run, the token stays 0.
    engine.InstallOnce(&key, [&token](Engine& e) { token = e.AddFrameHook(FramePhase::Input, [] { Input().Sample(); }); });
    return token;
}

void InputDevice::PointerDown(float x, float y) { _queue.push_back({Kind::PointerDown, 0, {x, y}, {}}); }
void InputDevice::PointerMove(float x, float y) { _queue.push_back({Kind::PointerMove, 0, {x, y}, {}}); }
void InputDevice::PointerUp(float x, float y) { _queue.push_back({Kind::PointerUp, 0, {x, y}, {}}); }
void InputDevice::TouchBegin(int fingerId, float x, float y) {
    _queue.push_back({Kind::TouchBegin, fingerId, {x, y}, {}});
}
void InputDevice::TouchMove(int fingerId, float x, float y) {
    _queue.push_back({Kind::TouchMove, fingerId, {x, y}, {}});
}
void InputDevice::TouchEnd(int fingerId, float x, float y) { _queue.push_back({Kind::TouchEnd, fingerId, {x, y}, {}}); }
void InputDevice::TouchCancel(int fingerId, float x, float y) {
    _queue.push_back({Kind::TouchCancel, fingerId, {x, y}, {}});
}
void InputDevice::KeyDown(std::string_view name) { _queue.push_back({Kind::KeyDown, 0, {}, std::string(name)}); }
void InputDevice::KeyUp(std::string_view name) { _queue.push_back({Kind::KeyUp, 0, {}, std::string(name)}); }
void InputDevice::KeyPress(std::string_view name) { _queue.push_back({Kind::KeyPress, 0, {}, std::string(name)}); }

// This also sets mouseFeedsTouch back to true, so a caller that turned it off has to do so again.
void InputDevice::Reset() { *this = InputDevice{}; }

void InputDevice::Sample() {
    _mouseDown = false;
    _mouseUp = false;
    _keysDown.clear();
    // Keys from KeyPress are let go here, not in the sample that took them, so GetKey reads true
    // for that one frame as well.
    for (const std::string& key : _releaseAtNextSample) _keysHeld.erase(key);
    _releaseAtNextSample.clear();

    // Last frame's lifted fingers are gone; the others rest until an event moves them.
    std::erase_if(_fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : _fingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = glm::vec2(0.0f);
        f.frameStart = f.touch.position;
    }

    // An event that has to wait stays at the front, which keeps the order across frames: down, up
    // and down fed at once take three samples.
    FrameMarks marks;
    while (!_queue.empty() && Apply(_queue.front(), marks)) _queue.pop_front();
}

// True means the event leaves the queue, whether it was applied or dropped with an error.
bool InputDevice::Apply(const Raw& e, FrameMarks& marks) {
    const bool feedsFinger = mouseFeedsTouch;
    switch (e.kind) {
        case Kind::PointerDown:
            // Finger 0 is checked before the mouse state changes, so BeginFinger cannot ask to
            // wait halfway through. Otherwise the retry in the next frame would find _mouseHeld
            // set and drop the press.
            if (marks.mouse || (feedsFinger && marks.fingers.count(0))) return false;
            if (_mouseHeld) {
                LogError("Pointer down at ({0}, {1}) while the pointer is already down; ignored.", e.position.x,
                         e.position.y);
                return true;
            }
            marks.mouse = true;
            _mouseDown = true;
            _mouseHeld = true;
            _mousePosition = e.position;
            return !feedsFinger || BeginFinger(0, e.position, marks);
        case Kind::PointerMove:
            if (marks.mouse) return false;
            _mousePosition = e.position;
            // With the button up, a move only shifts the mouse position and touches no finger.
            return !(feedsFinger && _mouseHeld) || MoveFinger(0, e.position, marks);
        case Kind::PointerUp:
            if (marks.mouse || (feedsFinger && marks.fingers.count(0))) return false;
            if (!_mouseHeld) {
                LogError("Pointer up at ({0}, {1}) while the pointer is not down; ignored.", e.position.x,
                         e.position.y);
                return true;
            }
            marks.mouse = true;
            _mouseUp = true;
            _mouseHeld = false;
            _mousePosition = e.position;
            return !feedsFinger || EndFinger(0, e.position, TouchPhase::Ended, marks);
        case Kind::TouchBegin:
            return BeginFinger(e.finger, e.position, marks);
        case Kind::TouchMove:
            return MoveFinger(e.finger, e.position, marks);
        case Kind::TouchEnd:
            return EndFinger(e.finger, e.position, TouchPhase::Ended, marks);
        case Kind::TouchCancel:
            return EndFinger(e.finger, e.position, TouchPhase::Canceled, marks);
        // Key events do not wait: KeyDown and KeyUp taken in one sample leave GetKeyDown true and
        // GetKey false.
        case Kind::KeyDown:
            _keysDown.insert(e.key);
            _keysHeld.insert(e.key);
            return true;
        case Kind::KeyUp:
            _keysHeld.erase(e.key);
            return true;
        case Kind::KeyPress:
            _keysDown.insert(e.key);
            _keysHeld.insert(e.key);
            _releaseAtNextSample.push_back(e.key);
            return true;
    }
    return true;
}

// The result points into a vector, so it holds only until _fingers next grows or shrinks.
InputDevice::Finger* InputDevice::FindFinger(int finger) {
    for (Finger& f : _fingers)
        if (f.touch.fingerId == finger) return &f;
    return nullptr;
}

bool InputDevice::BeginFinger(int finger, glm::vec2 p, FrameMarks& marks) {
    if (marks.fingers.count(finger)) return false;
    // Fingers lifted last frame were removed by Sample, and those lifted in this one were caught
    // by the marks, so a match here is still down.
    if (FindFinger(finger)) {
        LogError("Touch {0} began while it is already down; ignored.", finger);
        return true;
    }
    marks.fingers.insert(finger);
    Finger f;
    f.touch = Touch{finger, TouchPhase::Began, p, glm::vec2(0.0f)};
    f.frameStart = p;
    _fingers.push_back(f);
    return true;
}

bool InputDevice::MoveFinger(int finger, glm::vec2 p, const FrameMarks& marks) {
    // Waiting protects the Began or Ended phase, which a move applied now would overwrite.
    if (marks.fingers.count(finger)) return false;
    Finger* f = FindFinger(finger);
    if (!f) {
        LogError("Touch {0} moved while it is not down; ignored.", finger);
        return true;
    }
    f->touch.position = p;
    // Measured from the start of the frame, not from the previous event: moves from x = 10 to 14
    // to 19 leave a delta of 9, and coming back to 10 gives zero and Stationary.
    f->touch.deltaPosition = p - f->frameStart;
    f->touch.phase = f->touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    return true;
}

bool InputDevice::EndFinger(int finger, glm::vec2 p, TouchPhase phase, FrameMarks& marks) {
    if (marks.fingers.count(finger)) return false;
    Finger* f = FindFinger(finger);
    if (!f) {
        LogError("Touch {0} ended while it is not down; ignored.", finger);
        return true;
    }
    // The finger stays in the list with its final phase, so touchCount and GetTouch still include
    // it this frame; the next Sample removes it.
    marks.fingers.insert(finger);
    f->touch.position = p;
    f->touch.deltaPosition = p - f->frameStart;
    f->touch.phase = phase;
    return true;
}

Touch InputDevice::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        LogError("Touch index {0} is out of range ({1} touches).", index, touchCount());
        return Touch{};
    }
    return _fingers[static_cast<std::size_t>(index)].touch;
}

bool InputDevice::GetKeyDown(std::string_view name) const { return _keysDown.find(name) != _keysDown.end(); }
bool InputDevice::GetKey(std::string_view name) const { return _keysHeld.find(name) != _keysHeld.end(); }

}  // namespace eng
