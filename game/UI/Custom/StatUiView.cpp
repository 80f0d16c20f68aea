/*
 * Fills one stat row with a number and an icon, and punches the number's scale. The three Setup
 * overloads serve a hero row, a dragged item's row and a bonus row. The first two compare the new
 * value with _lastValue and then store it, so the order of calls decides when a punch plays; the
 * bonus row neither reads nor writes it.
 */
#include "UI/Custom/StatUiView.h"

#include "Config/Config.h"
#include "GameCore/Player/PlayerController.h"
#include "GameCore/Stats/StatValue.h"
#include "GameCore/Stats/Stats.h"
#include "SaveModels/SaveGameModel.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <string>

namespace {
// Differences that count as a change of the shown value.
constexpr float RISE_THRESHOLD = 0.01f;
// A shorter cooldown is the improvement, hence the negative sign: 1.2 to 1.0 gives -0.2 and
// counts, 1.2 to 1.15 gives -0.05 and does not.
constexpr float COOLDOWN_DROP_THRESHOLD = -0.1f;

float StatOf(const Stats& stats, StatsType type) {
    const StatValue* value = stats.GetStat(type);
    // A stat absent from the table counts as 0.
    return value ? value->Value() : 0.0f;
}
}  // namespace

void StatUiView::Inject(eng::DiContainer& container) {
    _config = container.Resolve<Config>();
    _save = container.Resolve<SaveGameModel>();
    _playerController = container.Resolve<PlayerController>();
}

// Covers just the stats that the hero row's Setup asks the hero for; the others are read from the
// table through StatOf.
float StatUiView::HeroValue(StatsType type) const {
    if (!_playerController) return 0.0f;
    switch (type) {
        case StatsType::Health:
            return _playerController->MaxHealth();
        case StatsType::MeleeDamage:
            return _playerController->MeleeDamage();
        case StatsType::AttackSpeed:
            return _playerController->AttackCooldown();
        default:
            return 0.0f;
    }
}

const eng::Sprite* StatUiView::Icon(StatsType type, bool colored) const {
    if (!_config) return nullptr;
    const auto& icons = _config->StatsIcons();
    auto it = icons.find(type);
    // The callers assign the result directly, so a stat without an icon clears the image.
    if (it == icons.end()) return nullptr;
    return colored ? it->second.ColoredIcon : it->second.SimpleIcon;
}

void StatUiView::Setup(const Stats& stats) {
    const StatsType type = _settings.statType;
    if (_settings.statIcon) _settings.statIcon->sprite = Icon(type, true);

    float value = 0.0f;
    std::string text;
    bool punch = false;
    switch (type) {
        case StatsType::Health:
        case StatsType::MeleeDamage:
            value = HeroValue(type);
            text = fmt::format("{0}", StatValue(value).ValueInt());
            // _lastValue starts at 0, so a new row punches on its first positive value, for
            // example 100 - 0.
            punch = value - _lastValue > RISE_THRESHOLD;
            break;
        case StatsType::AttackSpeed:
            value = HeroValue(type);
            text = fmt::format("{0:.1f} s", value);
            punch = value - _lastValue < COOLDOWN_DROP_THRESHOLD;
            break;
        case StatsType::RangeDamage:
        case StatsType::Armor:
            value = StatOf(stats, type);
            text = fmt::format("{0}", StatValue(value).ValueInt());
            punch = value - _lastValue > RISE_THRESHOLD;
            break;
    }
    if (_settings.statAmount) _settings.statAmount->text = text;
    if (punch) Punch(true);
    // Stored even without a punch, so several small steps are each judged alone and do not add up.
    _lastValue = value;
}

void StatUiView::Setup(const Stats& stats, StatsType type) {
    int value = StatValue(StatOf(stats, type)).ValueInt();
    if (_settings.statAmount) _settings.statAmount->text = fmt::format("{0}", value);
    if (_settings.statIcon) _settings.statIcon->sprite = Icon(type, false);
    // Compares whole numbers as displayed, and an equal number does not punch.
    if (_lastValue < static_cast<float>(value)) Punch(false);
    _lastValue = static_cast<float>(value);
}

void StatUiView::Setup(const StatValue& value, StatsType type) {
    if (_settings.statAmount) _settings.statAmount->text = fmt::format("+{0}", value.ValueInt());
    if (_settings.statIcon) _settings.statIcon->sprite = Icon(type, true);
    Punch(false);
}

void StatUiView::Punch(bool restFromComplete) {
    if (!_settings.statAmount) return;
    // The transform is also the id the running punch is killed by.
    eng::Transform* label = &_settings.statAmount->transform();
    // A punch begun mid-punch would start and end at the enlarged scale and leave the number there.
    eng::Tweens().Kill(label);
    label->SetLocalScale(glm::vec3(1.0f));
    eng::Tween punch =
        eng::tween::PunchScale(*label, glm::vec3(PUNCH), PUNCH_SECONDS, 1, 0.0f).SetEase(eng::Ease::InOutSine);
    if (restFromComplete) punch.OnComplete([label] { label->SetLocalScale(glm::vec3(1.0f)); });
}
