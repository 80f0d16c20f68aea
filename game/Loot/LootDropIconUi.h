#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace eng {
class DiContainer;
class Image;
}  // namespace eng
class Config;
class EquipmentData;

// An item's icon on the screen, flying over the UI canvas to the inventory button. It shows the
// item as its world icon does, on the same world backgrounds (not the inventory slots' ones).
// Made per flight from its template through the container, destroyed on arrival.
class LootDropIconUi : public eng::Component {
public:
    // The template's own images, not owned; either may be none.
    struct Settings {
        eng::Image* icon = nullptr;
        eng::Image* bg = nullptr;
    };

    LootDropIconUi() = default;
    explicit LootDropIconUi(Settings settings) : _settings(settings) {}

    void Inject(eng::DiContainer& container) override;

    void Setup(std::shared_ptr<::EquipmentData> equipmentData);
    // None before Setup.
    const std::shared_ptr<::EquipmentData>& EquipmentData() const { return _equipmentData; }

private:
    Settings _settings;
    Config* _config = nullptr;  // injected, the project's
    std::shared_ptr<::EquipmentData> _equipmentData;
};
