/*
 * Keeps one size for the process, created at the default on first use. SetSize checks both sides
 * before it writes, so a refused size changes neither of them.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
glm::vec2& Current() {
    static glm::vec2 size{Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT};
    return size;
}
}  // namespace

glm::vec2 Screen::Size() { return Current(); }

void Screen::SetSize(glm::vec2 pixels) {
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) {
        LogError("Screen size {0}x{1} refused; keeping {2}x{3}.", pixels.x, pixels.y, Current().x, Current().y);
        return;
    }
    Current() = pixels;
}

void Screen::Reset() { Current() = {DEFAULT_WIDTH, DEFAULT_HEIGHT}; }

}  // namespace eng
