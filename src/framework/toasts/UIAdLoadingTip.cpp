/*
 * Counts the seconds since Open and, at the limit, closes the window with a translated error
 * toast, which is left out while no toast controller exists.
 */
#include "framework/toasts/UIAdLoadingTip.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/i18n/I18N.h"
#include "framework/toasts/UIRBTipsCtr.h"

namespace framework {

void UIAdLoadingTip::Open() {
    object().SetActive(true);
    object().MakeLastSibling();
    time_ = 0;
    Log::Info("UIAdLoadingTip Open");
}

void UIAdLoadingTip::OnFrame() {
    time_ += Clock::delta();
    if (time_ < kLimitSeconds) return;
    time_ = 0;
    if (UIRBTipsCtr::I) UIRBTipsCtr::I->ShowMsg(I18N::GetValue("adErr"));
    Close();
}

}  // namespace framework
