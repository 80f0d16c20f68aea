/*
 * Maps layer names to indices through one table shared by the whole process, where a name's
 * position is its index and an empty string marks a free slot. Registering and building masks both
 * look names up through NameToLayer.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Log.h"

#include <array>

namespace eng {

namespace {
std::array<std::string, Layers::MAX_LAYERS>& Names() {
    static std::array<std::string, Layers::MAX_LAYERS> names{"Default"};
    return names;
}
}  // namespace

int Layers::Register(std::string_view name) {
    if (name.empty()) {
        Log::Error("A layer needs a name.");
        return -1;
    }
    // Checked before looking for a free slot, so registering a name again returns its index and
    // takes no second one.
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Names();
    for (int i = 0; i < MAX_LAYERS; ++i) {
        if (!names[i].empty()) continue;
        names[i] = std::string(name);
        return i;
    }
    LogError("Layer '{0}' couldn't be added: all {1} layers are taken.", name, MAX_LAYERS);
    return -1;
}

int Layers::NameToLayer(std::string_view name) {
    // Free slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < MAX_LAYERS; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= MAX_LAYERS) return {};
    return Names()[layer];
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            LogWarning("Layer '{0}' is not defined.", name);
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9. The shift is unsigned so that layer 31 can use the top
        // bit.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace eng
