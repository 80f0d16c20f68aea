/*
 * Creates the rectangles, panels, labels and buttons that screen templates are put together from.
 * The child builders go through Place, which makes the object under its parent and sets its
 * rectangle, and then add the components that draw it or take clicks. Panels and labels switch
 * their raycastTarget off, while a button's image leaves that setting untouched so that it can
 * serve as the hit area.
 */
#include "content/ScreenParts.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace screenparts {

eng::SceneObject* ScreenRoot(const char* name) {
    eng::SceneObject* root = eng::Engine::Current().CreateObject(name);
    eng::RectTransform::Ensure(root)->sizeDelta = REFERENCE_SCREEN;
    return root;
}

eng::SceneObject* Place(const char* name, eng::SceneObject* parent, glm::vec2 center, glm::vec2 size) {
    eng::SceneObject* o = eng::Engine::Current().CreateObject(name, &parent->transform());
    eng::RectTransform* rect = eng::RectTransform::Ensure(o);
    // With both anchors on the same corner, sizeDelta is the plain size rather than an addition to
    // a stretched one. Under a ScreenRoot, a centre of {540, 960} is the middle of the screen.
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(center);
    return o;
}

eng::SceneObject* Panel(const char* name, eng::SceneObject* parent, glm::vec2 center, glm::vec2 size,
                        eng::Color color) {
    eng::SceneObject* o = Place(name, parent, center, size);
    auto* image = o->AddComponent<eng::Image>();
    image->color = color;
    image->raycastTarget = false;
    return o;
}

eng::Text* Label(const char* name, eng::SceneObject* parent, glm::vec2 center, glm::vec2 size,
                 const std::string& text) {
    auto* label = Place(name, parent, center, size)->AddComponent<eng::Text>();
    label->text = text;
    label->raycastTarget = false;
    return label;
}

eng::Button* ButtonAt(const char* name, eng::SceneObject* parent, glm::vec2 center, glm::vec2 size,
                      eng::Color color) {
    eng::SceneObject* o = Place(name, parent, center, size);
    o->AddComponent<eng::Image>()->color = color;
    return o->AddComponent<eng::Button>();
}

}  // namespace screenparts
