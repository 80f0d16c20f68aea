#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {
class Image;
class Template;
class Transform;
struct Sprite;
}  // namespace eng

// The row of merge points of an item slot: one point per merge point the item can take, the
// first Progress of them lit. Its point tweens are tagged with the strip.
class MergeProgress : public eng::Component {
public:
    static constexpr float POINT_PUNCH_SECONDS = 0.25f;
    static constexpr float POINT_PUNCH = 0.7f;

    // The serialized fields; scene content, not owned, any may be none.
    struct Settings {
        eng::Template* piontsPrefab = nullptr;      // one point; its root carries the point's image
        eng::Transform* pointsContainer = nullptr;  // parent of the points
        const eng::Sprite* activeSprite = nullptr;
        const eng::Sprite* inActiveSprite = nullptr;
    };

    MergeProgress() = default;
    explicit MergeProgress(const Settings& settings) : _settings(settings) {}

    int Progress() const { return _progress; }
    bool IsActive() const { return _isActive; }
    int Capacity() const { return _capacity; }
    // The points made by the last SetCapacity above 0, in order.
    const std::vector<eng::Ref<eng::Image>>& CurrentPoints() const { return _currentPoints; }

    // Above 0: shows the strip and makes `capacity` fresh points, all unlit. 0 or less: hides the
    // strip and leaves the points as they are.
    void SetCapacity(int capacity);
    // Lights the first `progress` points; animated, the last lit one pops. Does nothing while the
    // strip is not active.
    void SetProgress(int progress, bool withAnimation);

private:
    Settings _settings;
    int _progress = 0;
    bool _isActive = false;
    int _capacity = 0;
    std::vector<eng::Ref<eng::Image>> _currentPoints;
};
