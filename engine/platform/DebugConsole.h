#pragma once

#include "engine/core/Component.h"

#include <deque>
#include <string>

namespace eng {

// The in-game debug log console. While active it keeps the latest log lines for display; the
// game creates it hidden and never shows it.
class DebugConsole : public Component {
public:
    static constexpr std::size_t MAX_LINES = 200;
    const std::deque<std::string>& Lines() const { return _lines; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::deque<std::string> _lines;
    int _sink = 0;
};

}  // namespace eng
