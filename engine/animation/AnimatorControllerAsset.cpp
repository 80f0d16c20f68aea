/*
 * Turns an animator controller's JSON into lists of states and transitions, and answers lookups on
 * them. States refer to each other by index in the state list, so the states are read first, and
 * only then are exits, transitions and the default state resolved from names. Faulty entries are
 * logged and then dropped or given a fallback, so one bad entry does not cost the rest of the
 * controller. Within the transitions, file order is kept because lookups take the first match.
 */
#include "engine/animation/AnimatorControllerAsset.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace eng {

using nlohmann::ordered_json;

namespace {

// A member's value, or none when it is absent.
const ordered_json* Member(const ordered_json& object, const char* key) {
    // The result points into the given object, so it is valid only while that JSON stays alive and
    // unchanged.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Returns a reference to either the argument or the static text, so the argument must outlive the
// result; a temporary would leave it dangling.
const std::string& Label(const std::string& name) {
    static const std::string unnamed = "(unnamed)";
    return name.empty() ? unnamed : name;
}

}  // namespace

// Never returns null. JSON that is not an object, or that yields no usable state, gives an asset
// without states, so a null test alone does not tell a caller that the controller is usable.
std::shared_ptr<const AnimatorControllerAsset> AnimatorControllerAsset::FromJson(const ordered_json& json,
                                                                                 const std::string& name) {
    auto asset = std::make_shared<AnimatorControllerAsset>();
    asset->_name = name;
    if (!json.is_object()) {
        LogError("Animator controller {0} is not a JSON object", Label(name));
        return asset;
    }
    // Exits are kept as names at first because a state may exit to one listed further down, which
    // has no index yet.
    std::vector<std::string> exitNames = asset->ReadStates(json);
    // Stopping here also protects ReadDefaultState, which reads the first state without checking
    // that there is one.
    if (asset->_states.empty()) {
        LogError("Animator controller {0} has no states", Label(name));
        return asset;
    }
    asset->ResolveExits(exitNames);
    asset->ReadTransitions(json);
    asset->ReadDefaultState(json);
    return asset;
}

// Null means that the resource itself could not be loaded; faults in its content are left to
// FromJson. The path doubles as the controller's name in messages.
std::shared_ptr<const AnimatorControllerAsset> AnimatorControllerAsset::Load(const std::string& path) {
    auto json = Resources::LoadJson(path);
    if (!json) {
        LogError("Animator controller {0} could not be loaded", path);
        return nullptr;
    }
    return FromJson(*json, path);
}

// Returns one exit name per state kept, in the order of _states, with an empty string for a state
// that has no exit. A missing list is not reported here, since FromJson logs that there are no
// states.
std::vector<std::string> AnimatorControllerAsset::ReadStates(const ordered_json& json) {
    std::vector<std::string> exitNames;
    const ordered_json* states = Member(json, "states");
    if (!states) return exitNames;
    if (!states->is_array()) {
        LogError("Animator controller {0}: states is not a list", Label(_name));
        return exitNames;
    }
    const std::string& controller = Label(_name);
    // The index is the position in the JSON list, not the state's final index: skipped entries
    // take up no place, so if the second of three is dropped, the third becomes state 1.
    for (size_t index = 0; index < states->size(); ++index) {
        const ordered_json& entry = (*states)[index];
        const ordered_json* name = entry.is_object() ? Member(entry, "name") : nullptr;
        if (!name || !name->is_string() || name->get_ref<const std::string&>().empty()) {
            LogError("Animator controller {0}: state {1} has no name", controller, index);
            continue;
        }
        AnimatorState state;
        state.name = name->get<std::string>();
        // Names are the only way to refer to a state in the file, so they must be unique. The
        // first one stays and later ones are dropped whole.
        if (FindState(state.name) >= 0) {
            LogError("Animator controller {0}: duplicate state {1}", controller, state.name);
            continue;
        }
        const ordered_json* length = Member(entry, "length");
        // Testing for "not above 0" rather than "0 or below" refuses NaN as well. The comparison
        // is made on the float, so a number too small for one counts as 0.
        if (!length || !length->is_number() || !(length->get<float>() > 0.0f)) {
            LogError("Animator controller {0}: state {1} needs a clip length above 0", controller, state.name);
            continue;
        }
        state.length = length->get<float>();

        // Optional members with a bad value are logged and leave the default of AnimatorState in
        // place; the state itself is kept. Loop has to be read before the events and the exit,
        // whose checks depend on it.
        if (const ordered_json* loop = Member(entry, "loop")) {
            if (loop->is_boolean())
                state.loop = loop->get<bool>();
            else
                LogError("Animator controller {0}: loop of state {1} is not true or false", controller, state.name);
        }
        if (const ordered_json* speed = Member(entry, "speed")) {
            if (speed->is_number() && speed->get<float>() > 0.0f)
                state.speed = speed->get<float>();
            else
                LogError("Animator controller {0}: state {1} has a bad speed, using 1", controller, state.name);
        }

        if (const ordered_json* events = Member(entry, "events")) {
            if (!events->is_array()) {
                LogError("Animator controller {0}: events of state {1} is not a list", controller, state.name);
            } else {
                for (const ordered_json& e : *events) {
                    const ordered_json* eventName = e.is_object() ? Member(e, "name") : nullptr;
                    const ordered_json* time = e.is_object() ? Member(e, "time") : nullptr;
                    if (!eventName || !eventName->is_string() || eventName->get_ref<const std::string&>().empty() ||
                        !time || !time->is_number()) {
                        LogError("Animator controller {0}: state {1} has an event without a name or time", controller,
                                 state.name);
                        continue;
                    }
                    // In a clip of length 1.0, an event at 1.0 is kept if the state plays once but
                    // refused if it loops; one at 0 is kept in both.
                    float t = time->get<float>();
                    // In a looping clip the end is the next loop's start: an event there would fire twice.
                    bool inside = t >= 0.0f && (state.loop ? t < state.length : t <= state.length);
                    if (!inside) {
                        LogError("Animator controller {0}: event {1} of state {2} at {3} is outside its clip",
                                 controller, eventName->get<std::string>(), state.name, t);
                        continue;
                    }
                    state.events.push_back({t, eventName->get<std::string>()});
                }
                // The file may list events in any order. The stable sort keeps file order among
                // equal times: A at 0.5, B at 0.2 and C at 0.5 become B, A, C.
                std::stable_sort(
                    state.events.begin(), state.events.end(),
                    [](const AnimationClipEvent& a, const AnimationClipEvent& b) { return a.time < b.time; });
            }
        }

        // Stays empty when there is no exit or it was refused, which ResolveExits takes as nothing
        // to resolve.
        std::string exitName;
        if (const ordered_json* exit = Member(entry, "exitTo")) {
            if (!exit->is_string())
                LogError("Animator controller {0}: exitTo of state {1} is not a state name", controller, state.name);
            else if (state.loop)
                LogError("Animator controller {0}: looping state {1} never reaches its end to exit", controller,
                         state.name);
            else
                exitName = exit->get<std::string>();
        }
        // The two lists grow together, and only for entries that passed the checks above, so that
        // index i means the same state in both.
        _states.push_back(std::move(state));
        exitNames.push_back(std::move(exitName));
    }
    return exitNames;
}

// Needs the complete state list and exactly one name per state. States with an empty name keep
// their default exitState.
void AnimatorControllerAsset::ResolveExits(const std::vector<std::string>& exitNames) {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (exitNames[i].empty()) continue;
        int target = FindState(exitNames[i]);
        if (target < 0)
            LogError("Animator controller {0}: state {1} exits to unknown state {2}", Label(_name), _states[i].name,
                     exitNames[i]);
        // An unknown name is stored as the -1 that FindState returned, and the state is still
        // kept.
        _states[i].exitState = target;
    }
}

void AnimatorControllerAsset::ReadTransitions(const ordered_json& json) {
    const ordered_json* transitions = Member(json, "transitions");
    if (!transitions) return;
    const std::string& controller = Label(_name);
    if (!transitions->is_array()) {
        LogError("Animator controller {0}: transitions is not a list", controller);
        return;
    }
    for (size_t index = 0; index < transitions->size(); ++index) {
        const ordered_json& entry = (*transitions)[index];
        const ordered_json* trigger = entry.is_object() ? Member(entry, "trigger") : nullptr;
        if (!trigger || !trigger->is_string() || trigger->get_ref<const std::string&>().empty()) {
            LogError("Animator controller {0}: transition {1} has no trigger", controller, index);
            continue;
        }
        AnimatorTransition transition;
        transition.trigger = trigger->get<std::string>();

        const ordered_json* to = Member(entry, "to");
        std::string toName = to && to->is_string() ? to->get<std::string>() : std::string();
        // A missing or non-text target becomes an empty name. ReadStates refuses empty state
        // names, so FindState cannot match it and the transition is dropped with the unknown ones.
        transition.to = FindState(toName);
        if (transition.to < 0) {
            LogError("Animator controller {0}: transition on {1} goes to unknown state {2}", controller,
                     transition.trigger, toName);
            continue;
        }
        // Without a from member the transition applies in any state. One that is present but
        // unknown drops the whole transition, since keeping it would widen it to every state.
        if (const ordered_json* from = Member(entry, "from")) {
            std::string fromName = from->is_string() ? from->get<std::string>() : std::string();
            transition.from = FindState(fromName);
            if (transition.from < 0) {
                LogError("Animator controller {0}: transition on {1} comes from unknown state {2}", controller,
                         transition.trigger, fromName);
                continue;
            }
        }
        // Exceptions make sense only for a transition from any state. Unlike a bad from, a bad
        // list here is merely ignored, and the transition stays without exceptions; an unknown
        // name within a good list is skipped on its own.
        if (const ordered_json* except = Member(entry, "except")) {
            if (transition.from >= 0 || !except->is_array()) {
                LogError("Animator controller {0}: except of transition on {1} needs a list and no from state",
                         controller, transition.trigger);
            } else {
                for (const ordered_json& e : *except) {
                    std::string exceptName = e.is_string() ? e.get<std::string>() : std::string();
                    int state = FindState(exceptName);
                    if (state < 0)
                        LogError("Animator controller {0}: transition on {1} excepts unknown state {2}", controller,
                                 transition.trigger, exceptName);
                    else
                        transition.except.push_back(state);
                }
            }
        }
        _transitions.push_back(std::move(transition));
    }
}

void AnimatorControllerAsset::ReadDefaultState(const ordered_json& json) {
    // Set before the checks so that both early returns fall back to the first state.
    _defaultState = 0;
    const ordered_json* def = Member(json, "defaultState");
    if (!def || !def->is_string()) {
        LogError("Animator controller {0} has no default state, using {1}", Label(_name), _states[0].name);
        return;
    }
    int state = FindState(def->get<std::string>());
    if (state < 0) {
        LogError("Animator controller {0}: default state {1} is unknown, using {2}", Label(_name),
                 def->get<std::string>(), _states[0].name);
        return;
    }
    _defaultState = state;
}

// Compares names exactly, including case, and returns the index in _states or -1 when nothing
// matches.
int AnimatorControllerAsset::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

// True if some transition uses the trigger, whatever state it starts from; it does not tell
// whether that transition can be taken from the current state.
bool AnimatorControllerAsset::HasTrigger(std::string_view trigger) const {
    return std::any_of(_transitions.begin(), _transitions.end(),
                       [&](const AnimatorTransition& t) { return t.trigger == trigger; });
}

// Transitions that name the state go before those from any state, wherever they stand in the file.
// If "Hit" leads from any state to 3 and is listed ahead of "Hit" from 1 to 2, state 1 still goes
// to 2 and state 0 goes to 3. The pointer returned is into the asset's own list, so the asset must
// outlive it.
const AnimatorTransition* AnimatorControllerAsset::FindTransition(int state, std::string_view trigger) const {
    for (const AnimatorTransition& t : _transitions)
        if (t.from == state && t.trigger == trigger) return &t;
    for (const AnimatorTransition& t : _transitions) {
        if (t.from != -1 || t.trigger != trigger) continue;
        // An excepted state only passes over this transition; a later one from any state with the
        // same trigger can still match.
        if (std::find(t.except.begin(), t.except.end(), state) != t.except.end()) continue;
        return &t;
    }
    return nullptr;
}

}  // namespace eng
