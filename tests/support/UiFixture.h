#pragma once

#include "engine/core/SceneObject.h"
#include "engine/input/InputDevice.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

// The component T on the object called `name` in root's tree (inactive ones included), or none.
template <class T>
T* PartOf(const eng::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (T* c : root->GetComponentsInChildren<T>(true))
        if (c->gameObject()->name == name) return c;
    return nullptr;
}

// An engine with the input device and the UI event system installed, and builders for canvases and
// images placed in screen pixels.
class UiTest : public EngineTest {
protected:
    UiTest() {
        eng::Screen::Reset();
        eng::InstallInput(E());
        eng::InstallUi(E());
    }
    ~UiTest() override {
        eng::Input().Reset();
        eng::EventSystem::Current().Reset();
    }

    // A root canvas over the whole screen, with a raycaster.
    eng::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        eng::SceneObject* o = E().CreateObject(name);
        auto* canvas = o->AddComponent<eng::Canvas>();
        canvas->sortingOrder = sortingOrder;
        o->AddComponent<eng::GraphicRaycaster>();
        return canvas;
    }
    // An image centred on a screen point.
    eng::Image* MakeImage(const std::string& name, eng::Transform& parent, glm::vec2 center,
                          glm::vec2 size = {100.0f, 100.0f}) {
        eng::SceneObject* o = E().CreateObject(name, &parent);
        auto* image = o->AddComponent<eng::Image>();
        image->rectTransform()->sizeDelta = size;
        o->transform().SetPosition({center, 0.0f});
        return image;
    }
    std::vector<std::string> HitNames(glm::vec2 point) const {
        std::vector<std::string> names;
        for (const auto& hit : eng::EventSystem::Current().RaycastAll(point)) names.push_back(hit.gameObject->name);
        return names;
    }
};
