#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <map>
#include <string>

namespace eng {

// Draws a mesh with its own material instance, so colour properties set on one renderer never
// reach another. A property exists once it has been set (content sets the shader's initial
// values when it builds the renderer).
class MeshRenderer : public Component {
public:
    void SetColor(const std::string& name, const Color& color);
    // The property's colour; a missing property writes an error line and reads as (0, 0, 0, 0).
    Color GetColor(const std::string& name) const;
    bool HasProperty(const std::string& name) const;

private:
    std::map<std::string, Color, std::less<>> _colors;
};

}  // namespace eng
