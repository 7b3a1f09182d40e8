/*
 * Shows the server connection's windows through the scene's `UIManager` and its short messages
 * through `UIRBTipsCtr`. `OpenWindow` gives null where there is no manager, which is how the calls
 * come to do nothing in such a scene.
 */
#include "server/manager/Prompts.h"

#include "framework/toasts/UIAdLoadingTip.h"
#include "framework/toasts/UIRBTipsCtr.h"
#include "framework/windows/UIManager.h"
#include "server/windows/UIPopProhibit.h"
#include "server/windows/UIRestartAPP.h"

namespace server::Prompts {
namespace {

template <class Window>
Ref<Window> OpenWindow() {
    return UIManager::Instance ? UIManager::Instance->OpenWindow<Window>(true) : nullptr;
}

bool IsLoading() {
    return UIManager::Instance && UIManager::Instance->IsWindowOpen<UIAdLoadingTip>();
}

}  // namespace

void OpenLoading() {
    if (IsLoading()) return;
    if (const auto overlay = OpenWindow<UIAdLoadingTip>()) overlay->Open();
}

void CloseLoading() {
    // `IsLoading` has already found the manager and an open overlay, so `OpenWindow` serves here
    // to reach that overlay.
    if (IsLoading()) OpenWindow<UIAdLoadingTip>()->Close();
}

void Toast(const std::string& text) {
    if (UIRBTipsCtr::I) UIRBTipsCtr::I->ShowMsg(text);
}

void Prohibit() {
    if (const auto window = OpenWindow<UIPopProhibit>()) window->Init();
}

void AskForRestart() {
    if (const auto window = OpenWindow<UIRestartAPP>()) window->Init();
}

}  // namespace server::Prompts
