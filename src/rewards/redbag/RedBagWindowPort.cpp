#include "rewards/redbag/RedBagWindowPort.h"

#include "framework/windows/UIManager.h"
#include "rewards/redbag/UIRBGainRedBag.h"

namespace rewards {
namespace {

Ref<UIRBGainRedBag> ShownWindow() {
    return UIManager::Instance ? UIManager::Instance->object().GetBelow<UIRBGainRedBag>() : nullptr;
}

}  // namespace

bool RedBagWindowPort::IsOpen() {
    const Ref<UIRBGainRedBag> window = ShownWindow();
    return window && window->isOpen();
}

void RedBagWindowPort::Open() {
    if (!UIManager::Instance) return;
    if (const auto window = UIManager::Instance->OpenWindow<UIRBGainRedBag>(true)) window->Open(true, 0);
}

Task<> RedBagWindowPort::Closed() {
    const Ref<UIRBGainRedBag> window = ShownWindow();
    return window ? window->Task() : Task<>();
}

}  // namespace rewards
