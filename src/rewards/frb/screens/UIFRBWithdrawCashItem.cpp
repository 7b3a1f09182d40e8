#include "rewards/frb/screens/UIFRBWithdrawCashItem.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/tools/ColorExtend.h"

namespace rewards {
namespace {

constexpr Color kUnreadable{0.705f, 0.705f, 0.705f, 1};
constexpr Color kGrayInk = Color::Rgb(0xABABAB);
constexpr Color kInk = Color::Rgb(0x9B4828);

bool IsHtmlColor(std::string_view text) {
    return text.size() == std::string_view("#RRGGBB").size() && text.starts_with('#') &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

}  // namespace

Color UIFRBWithdrawCashItem::htmlToColor(std::string_view hex) {
    return IsHtmlColor(hex) ? ColorExtend::FromHex(hex) : kUnreadable;
}

void UIFRBWithdrawCashItem::GrayState(bool isGray) {
    txtValue->SetColor(isGray ? kGrayInk : kInk);
    object().Get<Toggle>()->SetInteractable(!isGray);
}

}  // namespace rewards
