#pragma once

#include "engine/input/Touch.h"

#include <glm/glm.hpp>

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

// The pointer, the touches and the keys as the game reads them in one frame.
//
// The runner or a test feeds raw events; they queue up and take effect when the engine samples
// the device at the start of the frame (Sample, in the Input phase). Per-frame flags (button or
// key gone down or up this frame, a touch's Began/Ended phase) hold for exactly that one frame.
// A pointer or finger makes at most one press or release per frame: an event that would be its
// second one this frame, or a move right after its press or release, waits for the next frame
// together with every event queued after it, so a press and a release fed at once are seen as a
// one-frame tap. Moves within a frame coalesce.
//
// Pointer events drive the first mouse button and, while mouseFeedsTouch is set, finger 0 too,
// so one script serves the editor path (mouse) and the device path (first touch). Do not mix
// them with touch events for finger 0.
class InputDevice {
public:
    // Feeding.
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void TouchBegin(int fingerId, float x, float y);
    void TouchMove(int fingerId, float x, float y);
    void TouchEnd(int fingerId, float x, float y);
    void TouchCancel(int fingerId, float x, float y);
    // Held until KeyUp; goes down again on every KeyDown.
    void KeyDown(std::string_view name);
    void KeyUp(std::string_view name);
    // Down for one frame, released at the next sample.
    void KeyPress(std::string_view name);

    bool mouseFeedsTouch = true;

    // Takes this frame's state from the queued events; the Input phase calls it once per frame.
    void Sample();
    // A fresh device: nothing held, nothing queued, the pointer at the origin.
    void Reset();
    int QueuedEventCount() const { return static_cast<int>(_queue.size()); }

    // Reading. Only button 0 exists; other buttons read as up.
    bool GetMouseButtonDown(int button) const { return button == 0 && _mouseDown; }
    bool GetMouseButton(int button) const { return button == 0 && _mouseHeld; }
    bool GetMouseButtonUp(int button) const { return button == 0 && _mouseUp; }
    glm::vec2 mousePosition() const { return _mousePosition; }

    // Touches in the order they began; index 0 is the first touch.
    int touchCount() const { return static_cast<int>(_fingers.size()); }
    // An index out of range logs an error and gives a default touch.
    Touch GetTouch(int index) const;

    bool GetKeyDown(std::string_view name) const;
    bool GetKey(std::string_view name) const;

private:
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        KeyDown,
        KeyUp,
        KeyPress,
    };
    struct Raw {
        Kind kind;
        int finger = 0;
        glm::vec2 position{0.0f};
        std::string key;
    };
    struct Finger {
        Touch touch;
        glm::vec2 frameStart{0.0f};  // position when this frame's sample began
    };
    struct FrameMarks {
        bool mouse = false;     // the mouse was pressed or released this frame
        std::set<int> fingers;  // fingers that began or ended this frame
    };

    // False when the event has to wait for the next frame.
    bool Apply(const Raw& e, FrameMarks& marks);
    bool BeginFinger(int finger, glm::vec2 p, FrameMarks& marks);
    bool MoveFinger(int finger, glm::vec2 p, const FrameMarks& marks);
    bool EndFinger(int finger, glm::vec2 p, TouchPhase phase, FrameMarks& marks);
    Finger* FindFinger(int finger);

    std::deque<Raw> _queue;  // taken from the front: a long backlog costs nothing per frame
    bool _mouseDown = false;
    bool _mouseHeld = false;
    bool _mouseUp = false;
    glm::vec2 _mousePosition{0.0f};
    std::vector<Finger> _fingers;
    std::set<std::string, std::less<>> _keysDown;
    std::set<std::string, std::less<>> _keysHeld;
    std::vector<std::string> _releaseAtNextSample;
};

// The process's input device.
InputDevice& Input();

// Resets Input() and registers its sampling in the engine's Input phase, before any other
// Input-phase reader (the UI event system). The engine calls it on construction; a later call
// only resets. Returns the hook token, or 0 when the hook was already there.
int InstallInput(Engine& engine);

}  // namespace eng
