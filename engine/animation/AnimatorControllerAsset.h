#pragma once

#include "engine/animation/AnimatorState.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Content-defined animation controller: states with clips and events, a default state and the
// transitions between states. Immutable once loaded and shared by every runtime that plays it.
//
// JSON form (member order is free; unknown members are ignored):
//   { "defaultState": "Idle",
//     "states": [ { "name": "Attack", "length": 0.5, "loop": false, "speed": 1.0,
//                   "events": [ { "time": 0.2, "name": "OnHitEvent" } ], "exitTo": "Idle" } ],
//     "transitions": [ { "trigger": "AttackTrigger", "to": "Attack" },                 // from any state
//                      { "trigger": "AttackTrigger", "to": "Attack", "except": ["Die"] },
//                      { "trigger": "IdleTrigger", "from": "Attack", "to": "Idle" } ] }
// "loop" defaults to false, "speed" to 1; "exitTo" applies to non-looping states only.
//
// Invalid entries are logged as error lines and dropped (a state, an event, a transition, an
// except entry); a bad speed falls back to 1; an unknown exit state holds the last frame; a
// missing or unknown default state falls back to the first state.
class AnimatorControllerAsset {
public:
    // Always returns an asset; with no valid state it plays nothing.
    // `name` only labels the error lines.
    static std::shared_ptr<const AnimatorControllerAsset> FromJson(const nlohmann::ordered_json& json,
                                                                   const std::string& name = "");
    // Reads the JSON resource at `path` (for example "Animators/Hero"); none, with an error line,
    // when the resource is missing or not valid JSON.
    static std::shared_ptr<const AnimatorControllerAsset> Load(const std::string& path);

    const std::string& Name() const { return _name; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    // Index into States(); -1 when there is no state.
    int DefaultState() const { return _defaultState; }
    int FindState(std::string_view name) const;
    // Whether any transition is taken on this trigger.
    bool HasTrigger(std::string_view trigger) const;
    // The transition `trigger` takes from `state`, or none. Transitions from the state itself
    // come before those from any state; within each, the first in authored order wins.
    const AnimatorTransition* FindTransition(int state, std::string_view trigger) const;

private:
    // Returns the "exitTo" name of each kept state, resolved once all states are known.
    std::vector<std::string> ReadStates(const nlohmann::ordered_json& json);
    void ResolveExits(const std::vector<std::string>& exitNames);
    void ReadTransitions(const nlohmann::ordered_json& json);
    void ReadDefaultState(const nlohmann::ordered_json& json);

    std::string _name;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    int _defaultState = -1;
};

}  // namespace eng
