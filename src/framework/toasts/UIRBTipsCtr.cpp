#include "framework/toasts/UIRBTipsCtr.h"

#include "framework/toasts/UIRBMsgTip.h"

namespace framework {

void UIRBTipsCtr::ShowMsg(std::string_view msg) {
    goMsgTip->Clone(trsRoot).Get<UIRBMsgTip>()->Msg(msg);
}

}  // namespace framework
