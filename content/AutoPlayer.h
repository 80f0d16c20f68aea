#pragma once

#include "engine/platform/Random.h"

#include <glm/vec2.hpp>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Engine;
class SceneObject;
}  // namespace eng

// Plays the game as a person would: it looks only at what is on screen (which controls are
// shown, uncovered and usable, and where) and acts only through the input device, one pointer
// step per frame. While a tutorial overlay is shown it does what the overlay's hand shows: it taps
// what a pointing hand points at (a control left uncovered, or the barrel below it) and makes the
// drag the hand repeats, between the uncovered elements where the finger goes down and comes up.
// Otherwise it closes the inventory when the stage waits, sorts the items it sees in the settled
// inventory (merging twins, equipping what beats the worn item, selling the rest), taps the closed
// barrels it sees, lets chests open as the hero walks by, presses the attack buttons when they can
// be pressed and dodges now and then.
class AutoPlayer {
public:
    explicit AutoPlayer(uint32_t seed) : _random(seed) {}

    // Looks at the screen and feeds the input for the frame about to run.
    void Act(eng::Engine& engine);

private:
    struct Step {
        enum class Kind { Down, Move, Up, Wait } kind;
        glm::vec2 at{0.0f};
    };

    void Tap(glm::vec2 at);
    void Drag(glm::vec2 from, glm::vec2 to, int frames);
    void Wait(int frames);
    bool Decide(eng::Engine& engine);
    // False when no overlay is shown.
    bool FollowTutorial(eng::Engine& engine);
    bool SortInventory(eng::Engine& engine);
    bool TapBarrel(eng::Engine& engine);

    eng::Random _random;
    std::deque<Step> _steps;
    int _attacks = 0;
    // Where the tutorial's hand last pressed its finger down, while its drag is watched.
    bool _handPressed = false;
    glm::vec2 _handPressedAt{0.0f};
};

namespace autoplay {

// The centre of an element in screen pixels, when it is shown: active and inside the screen.
bool OnScreen(const eng::SceneObject* element, glm::vec2& center);
// The same for a control that can be pressed: the first thing the pointer would hit at its
// centre is the control or something inside it.
bool VisibleCenter(const eng::SceneObject* control, glm::vec2& center);
// The first active object of that name in the loaded scenes.
eng::SceneObject* FindShown(eng::Engine& engine, const std::string& name);
// The centre of the uncovered control, inventory cell or equipment slot nearest to a screen
// point, when one lies within `within` pixels of it.
bool UncoveredElementNear(eng::Engine& engine, glm::vec2 point, float within, glm::vec2& center);

}  // namespace autoplay
