#pragma once

#include "GameCore/Stats/StatsType.h"
#include "engine/core/Component.h"

namespace eng {
class DiContainer;
class Image;
class Text;
struct Sprite;
}  // namespace eng
class Config;
class PlayerController;
class SaveGameModel;
class StatValue;
class Stats;

// One stat row of the inventory screen: a hero row (its own stat, read from the hero) or a row
// of the dragged item. The number punches when it improves on the value the row last showed.
class StatUiView : public eng::Component {
public:
    static constexpr float PUNCH = 0.4f;
    static constexpr float PUNCH_SECONDS = 0.5f;

    // The serialized fields; the row's own content, not owned, either image may be none.
    struct Settings {
        eng::Text* statAmount = nullptr;
        eng::Image* statIcon = nullptr;
        StatsType statType = StatsType::Health;  // the stat a hero row shows
    };

    StatUiView() = default;
    explicit StatUiView(const Settings& settings) : _settings(settings) {}

    void Inject(eng::DiContainer& container) override;

    // A hero row: health and melee damage come from the hero (with the bought bonuses), the
    // attack cooldown in seconds, the other stats from the table. Punches when the value went up,
    // or for the cooldown when it got shorter by more than 0.1 s.
    void Setup(const Stats& stats);
    // A dragged item's row for one stat of its table; punches when the number beats the last one.
    void Setup(const Stats& stats, StatsType type);
    // A bonus row "+N"; always punches.
    void Setup(const StatValue& value, StatsType type);

private:
    // The hero's live value of a stat the hero rows read from the hero; 0 without a hero.
    float HeroValue(StatsType type) const;
    const eng::Sprite* Icon(StatsType type, bool colored) const;
    // The number's scale punches from 1; restFromComplete puts it back to 1 when the punch ends.
    void Punch(bool restFromComplete);

    Settings _settings;
    float _lastValue = 0.0f;                        // the value last shown
    const Config* _config = nullptr;                // the project's, not owned
    SaveGameModel* _save = nullptr;                 // not read
    PlayerController* _playerController = nullptr;  // the scene's, not owned
};
