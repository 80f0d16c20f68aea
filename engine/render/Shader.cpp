/*
 * Keeps the global values in one map created on first use. Reading goes through find rather than
 * operator[], so asking for an unset name adds no entry.
 */
#include "engine/render/Shader.h"

#include <map>

namespace eng {

namespace {
std::map<std::string, float, std::less<>>& Globals() {
    static std::map<std::string, float, std::less<>> globals;
    return globals;
}
}  // namespace

void Shader::SetGlobalFloat(const std::string& name, float value) { Globals()[name] = value; }

float Shader::GetGlobalFloat(const std::string& name) {
    auto it = Globals().find(name);
    return it == Globals().end() ? 0.0f : it->second;
}

void Shader::ClearGlobals() { Globals().clear(); }

}  // namespace eng
