#pragma once

#include "engine/resources/Sprite.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Template;

// Resources by path. A missing resource yields none (nullptr), never an exception.
// Content registers what exists: sprites by name, templates as builders, JSON assets as files.
class Resources {
public:
    // Sprites: registered by content; Load returns the same object for the same path.
    static void RegisterSprite(const std::string& path);
    static const Sprite* LoadSprite(const std::string& path);

    // Templates (named object-tree builders).
    static void RegisterTemplate(const std::string& path, std::shared_ptr<Template> t);
    static Template* LoadTemplate(const std::string& path);
    // Paths of the registered templates that start with prefix, in path order.
    static std::vector<std::string> TemplatePaths(const std::string& prefix);

    // JSON assets: the file "<content dir>/<path>.json". Missing: none; not valid JSON, or nested
    // deeper than MAX_JSON_DEPTH: none and an error line.
    static std::optional<nlohmann::ordered_json> LoadJson(const std::string& path);

    // The content folder that JSON assets are read from.
    static void SetContentDirectory(const std::string& dir);
    static const std::string& ContentDirectory();

    // Forgets every registration (tests).
    static void Clear();
};

}  // namespace eng
