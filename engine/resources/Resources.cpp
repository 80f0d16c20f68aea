/*
 * Holds one process-wide registry of sprites and templates by path, plus the folder JSON is read
 * from. Sprites and templates must be registered before a load finds them, whereas LoadJson goes
 * to the disk on each call and caches nothing. Loaded pointers are borrowed from the registry.
 */
#include "engine/resources/Resources.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng {

namespace {
struct Registry {
    std::map<std::string, std::unique_ptr<Sprite>> sprites;
    std::map<std::string, std::shared_ptr<Template>> templates;
    std::string contentDir;
};
Registry& Reg() {
    // Runs once, on first use: the environment variable wins, and the compiled-in folder applies
    // when that is unset or empty. Later changes to the environment have no effect.
    static Registry r = [] {
        Registry init;
        if (const char* env = std::getenv("TORVANE_CONTENT_DIR")) init.contentDir = env;
#ifdef TORVANE_CONTENT_DIR
        if (init.contentDir.empty()) init.contentDir = TORVANE_CONTENT_DIR;
#endif
        return init;
    }();
    return r;
}
}  // namespace

void Resources::RegisterSprite(const std::string& path) {
    auto& s = Reg().sprites[path];
    // Registering a path again keeps the existing object, so pointers already handed out stay
    // valid.
    if (!s) s = std::make_unique<Sprite>(Sprite{path});
}

const Sprite* Resources::LoadSprite(const std::string& path) {
    auto& sprites = Reg().sprites;
    auto it = sprites.find(path);
    return it == sprites.end() ? nullptr : it->second.get();
}

void Resources::RegisterTemplate(const std::string& path, std::shared_ptr<Template> t) {
    // Unlike a sprite, a template registered again replaces the earlier one and drops the
    // registry's share in it.
    Reg().templates[path] = std::move(t);
}

Template* Resources::LoadTemplate(const std::string& path) {
    auto& templates = Reg().templates;
    auto it = templates.find(path);
    return it == templates.end() ? nullptr : it->second.get();
}

std::vector<std::string> Resources::TemplatePaths(const std::string& prefix) {
    std::vector<std::string> paths;
    // The map is sorted, so matches are adjacent: for "ui/", the walk starts at the first path not
    // below it and stops at the first without that prefix.
    for (auto it = Reg().templates.lower_bound(prefix); it != Reg().templates.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        paths.push_back(it->first);
    }
    return paths;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(const std::string& path) {
    std::ifstream in(Reg().contentDir + "/" + path + ".json");
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return ReadJson<nlohmann::ordered_json>(ss.str());
    } catch (const std::exception& e) {
        LogError("Resource {0} is not valid JSON: {1}", path, e.what());
        return std::nullopt;
    }
}

void Resources::SetContentDirectory(const std::string& dir) { Reg().contentDir = dir; }
const std::string& Resources::ContentDirectory() { return Reg().contentDir; }

// Sprite pointers from LoadSprite dangle after this; the content folder is kept.
void Resources::Clear() {
    Reg().sprites.clear();
    Reg().templates.clear();
}

}  // namespace eng
