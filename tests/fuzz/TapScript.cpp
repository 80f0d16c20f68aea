// The player's tap script: any text must parse or give a short error naming its line, and the
// events of a script that parses must all reach the input device, each frame taking what it can.

#include "FuzzSupport.h"
#include "engine/input/InputDevice.h"
#include "engine/runner/InputScript.h"

#include <cstdint>
#include <string>

namespace {

// The longest error message: the reason, the line number and the line cut short.
constexpr std::size_t MAX_ERROR_BYTES = 480;

void Feed(eng::InputDevice& device, const eng::ScriptEvent& e) {
    switch (e.kind) {
        case eng::ScriptEvent::Kind::Down: device.PointerDown(e.x, e.y); break;
        case eng::ScriptEvent::Kind::Move: device.PointerMove(e.x, e.y); break;
        case eng::ScriptEvent::Kind::Up: device.PointerUp(e.x, e.y); break;
        case eng::ScriptEvent::Kind::Key: device.KeyPress(e.key); break;
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto events = eng::ParseInputScript(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!events) {
        if (error.size() > MAX_ERROR_BYTES) FuzzFailure("an error message of " + std::to_string(error.size()) + " bytes");
        if (error.rfind("script line ", 0) != 0) FuzzFailure("an error message without its line: " + error);
        return 0;
    }
    eng::InputDevice device;
    for (const eng::ScriptEvent& e : *events) Feed(device, e);
    // The first queued event always applies, so the queue drains within one frame per event.
    for (std::size_t frame = 0; frame <= events->size() && device.QueuedEventCount() > 0; ++frame) device.Sample();
    if (device.QueuedEventCount() > 0) FuzzFailure("input events never left the queue");
    return 0;
}
