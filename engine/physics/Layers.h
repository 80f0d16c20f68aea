#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// Named object layers, process-wide like the rest of the content registrations. "Default" is
// layer 0; content registers its own names ("Chest", "PlayerCharacter") before scenes use them.
// A scene object's `layer` holds the index; raycasts filter on masks of them.
class Layers {
public:
    static constexpr int DEFAULT = 0;
    static constexpr int MAX_LAYERS = 32;
    static constexpr int ALL_MASK = ~0;

    // The name's index: its existing one, else the lowest free index. -1 (logged) when all
    // MAX_LAYERS are taken or the name is empty.
    static int Register(std::string_view name);
    // -1 for a name never registered.
    static int NameToLayer(std::string_view name);
    // "" for an index out of range or not registered.
    static std::string LayerToName(int layer);
    // The bits of the named layers; an unknown name adds nothing and logs a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace eng
