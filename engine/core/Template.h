#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {

class SceneObject;

// A named builder that makes a fresh object tree with its own internal references wired.
// The builder creates objects with Engine::CreateObject; it runs while the engine holds
// callbacks back, so the copy receives injection (if any) before any callback runs.
// The copy is active or inactive as the builder leaves its root.
class Template {
public:
    using Builder = std::function<SceneObject*()>;

    Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}
    const std::string& name() const { return _name; }
    SceneObject* Build() const { return _builder(); }

    static std::shared_ptr<Template> Make(std::string name, Builder builder) {
        return std::make_shared<Template>(std::move(name), std::move(builder));
    }

private:
    std::string _name;
    Builder _builder;
};

}  // namespace eng
