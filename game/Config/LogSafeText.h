#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Outside text (a cell, a service's answer) made fit for one log line: control characters
// become spaces, and a long text is cut at maxBytes with "...".
std::string LogSafeText(std::string_view text, std::size_t maxBytes = 200);
