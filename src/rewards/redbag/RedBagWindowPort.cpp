/*
 * Passes on the task of the window it opens. A missing manager or window gives an empty task, and
 * a grant without data is shown as a default `RewardData`.
 */
#include "rewards/redbag/RedBagWindowPort.h"

#include "framework/windows/UIManager.h"
#include "rewards/redbag/UIRBGainRedBag.h"

namespace rewards {

Task<> RedBagWindowPort::Show(const RewardResponseData& grant) {
    if (!UIManager::Instance) return {};
    const Ref<UIRBGainRedBag> window = UIManager::Instance->OpenWindow<UIRBGainRedBag>(true);
    return window ? window->Show(grant.data.value_or(RewardData{})) : Task<>();
}

}  // namespace rewards
