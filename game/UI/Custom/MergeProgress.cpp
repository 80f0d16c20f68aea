/*
 * Builds a row of point images and lights the first few. A SetCapacity above 0 has to come before
 * SetProgress: it activates the strip, replaces the points and resets them through SetProgress
 * itself. SetProgress then repaints the whole row on each call, so progress may go down as well as
 * up.
 */
#include "UI/Custom/MergeProgress.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace {
constexpr eng::Color REST_TINT{0.0f, 0.0f, 0.0f, 1.0f};
constexpr eng::Color FLASH_TINT{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void MergeProgress::SetCapacity(int capacity) {
    _capacity = capacity;
    // Progress keeps its last value here, since SetProgress is not reached.
    if (capacity <= 0) {
        gameObject()->SetActive(false);
        _isActive = false;
        return;
    }
    _isActive = true;
    // Keeps the strip's visibility in step with IsActive for callers that hid it before.
    gameObject()->SetActive(true);

    eng::Engine& engine = eng::Engine::Current();
    // A point destroyed elsewhere leaves an empty Ref, which is skipped.
    for (const auto& point : _currentPoints)
        if (point) engine.Destroy(point->gameObject());
    _currentPoints.clear();

    if (_settings.piontsPrefab) {
        for (int i = 0; i < capacity; ++i) {
            eng::SceneObject* copy = engine.Instantiate(_settings.piontsPrefab, _settings.pointsContainer);
            if (!copy) continue;
            auto* image = copy->GetComponent<eng::Image>();
            // A copy without an image on its root cannot be lit, so it is removed and the row ends
            // up shorter than the capacity.
            if (!image) {
                engine.Destroy(copy);
                continue;
            }
            _currentPoints.emplace_back(image);
        }
    }
    SetProgress(0, false);
}

void MergeProgress::SetProgress(int progress, bool withAnimation) {
    if (!_isActive) return;
    // SetCapacity itself gets here when it could make no point, for example without a prefab.
    if (_currentPoints.empty()) {
        eng::Log::Error("MergeProgress not initialized. Call SetCapacity first.");
        return;
    }
    // A pop cut short leaves its point between scales and tints; the loop below puts each living
    // point back to rest.
    eng::Tweens().Kill(this);

    for (int i = 0; i < static_cast<int>(_currentPoints.size()); ++i) {
        eng::Image* point = _currentPoints[i].Get();
        if (!point) continue;
        // With 5 points and progress 2, points 0 and 1 are lit and only point 1 can pop; progress
        // 0 lights and pops none.
        point->sprite = i < progress ? _settings.activeSprite : _settings.inActiveSprite;
        point->transform().SetLocalScale(glm::vec3(1.0f));
        point->color = REST_TINT;
        if (!withAnimation || i != progress - 1) continue;

        eng::Sequence pop = eng::Tweens().NewSequence();
        // Punch and flash to white share the first 0.25 s; the tint returns to rest over the next
        // 0.25 s, so a pop lasts 0.5 s.
        pop.Append(eng::tween::PunchScale(point->transform(), glm::vec3(POINT_PUNCH), POINT_PUNCH_SECONDS, 1, 1.0f)
                       .SetEase(eng::Ease::InOutSine));
        pop.Join(eng::tween::Color(*point, FLASH_TINT, POINT_PUNCH_SECONDS));
        pop.Insert(POINT_PUNCH_SECONDS, eng::tween::Color(*point, REST_TINT, POINT_PUNCH_SECONDS));
        pop.SetId(this).SetLivenessCheck(eng::tween::AliveWhile(point->gameObject()));
    }
    _progress = progress;
}
