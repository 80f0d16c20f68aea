#pragma once

#include "engine/render/Shader.h"

#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <utility>
#include <vector>

namespace eng {
class Camera;
class Canvas;
class Template;
}  // namespace eng
class ComponentPoolFactory;
class LevelView;
class PlayerView;

// The game scene's references that the scene-scope services and screens need, handed out
// read-only. Also hosts BattleManager's frame-stepped routines, so that they end with the scene.
// Everything it refers to is scene content, not owned; the scene is expected to set every member.
class SceneObjectsHolder : public eng::Component {
public:
    // The serialized fields.
    struct Settings {
        eng::Canvas* UiCanvas = nullptr;  // the screen-space overlay canvas
        eng::Camera* Camera = nullptr;    // the world camera
        ::PlayerView* PlayerView = nullptr;
        // Stage views at the position of their stage number; entry 0 is never played.
        std::vector<LevelView*> LocationLevelViews;
        eng::Template* UiCoinsIconPrefab = nullptr;  // root carries LootCoinsIconUi
        ComponentPoolFactory* DamageFlyInfoPool = nullptr;

        // World curvature while editing only (-0.003 to 0.003); the camera service sets it in play.
        float curvature = -0.001f;
    };

    SceneObjectsHolder() = default;
    explicit SceneObjectsHolder(Settings settings) : _settings(std::move(settings)) {}

    eng::Canvas* UiCanvas() const { return _settings.UiCanvas; }
    eng::Camera* Camera() const { return _settings.Camera; }
    ::PlayerView* PlayerView() const { return _settings.PlayerView; }
    const std::vector<LevelView*>& LocationLevelViews() const { return _settings.LocationLevelViews; }
    eng::Template* UiCoinsIconPrefab() const { return _settings.UiCoinsIconPrefab; }
    ComponentPoolFactory* DamageFlyInfoPool() const { return _settings.DamageFlyInfoPool; }

    // Where the world camera shows a world point, as a local point of the UI canvas's rectangle
    // (origin at its centre): what an element laid over the whole canvas takes as its anchored
    // position to appear over the point. False, with `local` unchanged, without camera or canvas.
    bool WorldToCanvasPoint(const glm::vec3& world, glm::vec2& local) const;

    // Editor validation: shows the editing curvature in the scene view.
    void OnValidate() { eng::Shader::SetGlobalFloat("_Curvature", _settings.curvature); }

private:
    Settings _settings;
};
