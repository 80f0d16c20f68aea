#pragma once

namespace eng {

// Process-wide render switches.
class RenderSettings {
public:
    static bool fog() { return s_fog; }
    static void SetFog(bool enabled) { s_fog = enabled; }
    // Back to the defaults (tests).
    static void Reset() { s_fog = false; }

private:
    static inline bool s_fog = false;
};

}  // namespace eng
