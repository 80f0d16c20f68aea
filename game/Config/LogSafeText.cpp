#include "Config/LogSafeText.h"

std::string LogSafeText(std::string_view text, std::size_t maxBytes) {
    bool cut = text.size() > maxBytes;
    if (cut) {
        // Cut at the start of the character that straddles the limit, never inside it.
        std::size_t end = maxBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text = text.substr(0, end);
    }
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (cut) out += "...";
    return out;
}
