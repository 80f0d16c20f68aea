/*
 * Reads a JSON list of sprite paths and registers each usable entry, logging and skipping the
 * others.
 */
#include "content/ContentSprites.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

void RegisterContentSprites() {
    auto json = eng::Resources::LoadJson("Sprites");
    if (!json || !json->is_array()) {
        eng::Log::Error("Sprites: the asset \"Sprites\" is missing or not a list.");
        return;
    }
    int index = 0;
    for (auto& path : *json) {
        if (path.is_string() && !path.get<std::string>().empty())
            eng::Resources::RegisterSprite(path.get<std::string>());
        else
            eng::LogError("Sprites: element {0} skipped: not a sprite path.", index);
        // Advances for skipped elements too, so the logged number is the element's position,
        // counted from zero.
        ++index;
    }
}
