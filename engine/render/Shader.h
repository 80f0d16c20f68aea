#pragma once

#include <string>

namespace eng {

// Values shared by every shader of the process (e.g. the world curvature).
class Shader {
public:
    static void SetGlobalFloat(const std::string& name, float value);
    // 0 for a name never set.
    static float GetGlobalFloat(const std::string& name);
    // Forgets every global value (tests).
    static void ClearGlobals();
};

}  // namespace eng
