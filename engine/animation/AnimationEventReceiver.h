#pragma once

#include <string>

namespace eng {

// Implemented by components that receive animation-clip events from the animator on their
// object; the animator delivers each event by name, in clip-time order.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& eventName) = 0;
};

}  // namespace eng
