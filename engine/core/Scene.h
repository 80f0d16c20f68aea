#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene. Its objects are owned by the engine and destroyed when it unloads.
class Scene {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
    std::string name;
    bool isLoaded = false;
    std::vector<SceneObject*> GetRootGameObjects() const;
};

// An asynchronous scene load. Progress rises to 0.9 while activation is held; once allowed,
// the scene activates at the end of a frame, progress becomes 1 and the load is done.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;

private:
    friend class Engine;
    std::string _sceneName;
    LoadSceneMode _mode = LoadSceneMode::Single;
    int _framesLoaded = 0;
};

// Builds a scene's objects (with Engine::CreateObject); callbacks are held back while it runs.
using SceneBuilder = std::function<void()>;

}  // namespace eng
