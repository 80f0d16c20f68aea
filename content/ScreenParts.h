#pragma once

#include "engine/core/Color.h"

#include <glm/vec2.hpp>

#include <string>

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

// Builders for screen templates laid out in pixels of the 1080 x 1920 reference screen. Only
// buttons are hit by the pointer; panels and labels let it through.
namespace screenparts {

inline constexpr glm::vec2 REFERENCE_SCREEN{1080.0f, 1920.0f};

// A screen's root: covers the reference screen, centred on its layer root, so that its
// children's positions are screen pixels.
eng::SceneObject* ScreenRoot(const char* name);
// A child rectangle whose centre lies `center` from its parent's lower-left corner.
eng::SceneObject* Place(const char* name, eng::SceneObject* parent, glm::vec2 center, glm::vec2 size);
// A drawn rectangle the pointer passes through.
eng::SceneObject* Panel(const char* name, eng::SceneObject* parent, glm::vec2 center, glm::vec2 size,
                        eng::Color color);
// A label the pointer passes through.
eng::Text* Label(const char* name, eng::SceneObject* parent, glm::vec2 center, glm::vec2 size,
                 const std::string& text = "");
// A button whose coloured rectangle is its hit area.
eng::Button* ButtonAt(const char* name, eng::SceneObject* parent, glm::vec2 center, glm::vec2 size,
                      eng::Color color);

}  // namespace screenparts
