/*
 * Converts between a "/"-separated list of slot names and a vector of slots.
 */
#include "Config/SlotListText.h"

// Slots read before a bad piece stay in `slots`. `badPiece` is a view into the caller's text and
// lives no longer than that.
bool ParseSlotList(std::string_view text, std::vector<EquipmentSlot>& slots, std::string_view& badPiece) {
    while (true) {
        auto cut = text.find('/');
        std::string_view piece = text.substr(0, cut);
        auto slot = ParseEquipmentSlot(piece);
        if (!slot || *slot == EquipmentSlot::None) {
            badPiece = piece;
            return false;
        }
        slots.push_back(*slot);
        if (cut == std::string_view::npos) return true;
        text.remove_prefix(cut + 1);
    }
}

std::string SlotListText(const std::vector<EquipmentSlot>& slots) {
    std::string text;
    for (EquipmentSlot slot : slots) {
        if (!text.empty()) text += '/';
        text += ToString(slot);
    }
    return text;
}
