/*
 * Inks an amount by whether it can still be withdrawn, and reads a colour from text that is
 * checked before it is parsed.
 */
#include "rewards/cashout/AmountInk.h"

#include "engine/ui/Toggle.h"
#include "foundation/tools/ColorExtend.h"

namespace rewards::AmountInk {

void ShowUsedUp(const Object& cell, Text& amount, bool usedUp) {
    amount.SetColor(usedUp ? kUsedUp : kOffered);
    cell.Get<Toggle>()->SetInteractable(!usedUp);
}

Color FromHtml(std::string_view hex) {
    constexpr Color kUnreadable{0.705f, 0.705f, 0.705f, 1};
    // "#12345" fails on length and "#12G456" on its G, so both give the grey.
    const bool readable = hex.size() == std::string_view("#RRGGBB").size() && hex.starts_with('#') &&
                          hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    return readable ? ColorExtend::FromHex(hex) : kUnreadable;
}

}  // namespace rewards::AmountInk
