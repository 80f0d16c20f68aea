/*
 * Keeps colours in a map by property name: setting a name adds or overwrites its entry, while
 * reads use find, so asking for a missing one never creates it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"

namespace eng {

void MeshRenderer::SetColor(const std::string& name, const Color& color) { _colors[name] = color; }

Color MeshRenderer::GetColor(const std::string& name) const {
    auto it = _colors.find(name);
    if (it == _colors.end()) {
        LogError("Material has no colour property {0}", name);
        return Color{};
    }
    return it->second;
}

bool MeshRenderer::HasProperty(const std::string& name) const { return _colors.contains(name); }

}  // namespace eng
