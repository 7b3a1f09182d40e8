/*
 * Answers a request through two hooks: a grant reaches the callback at once, and `End` later
 * releases the waiting screen or, on failure, tells both. Each hook is emptied before it is
 * called, so a call made from inside it cannot run it again.
 */
#include "ads/choice/RewardedRequest.h"

#include "engine/core/Random.h"
#include "foundation/i18n/I18N.h"
#include "server/manager/DNGameManager.h"
#include "server/manager/Prompts.h"

namespace ads {

RewardedRequest::RewardedRequest(std::string earning, CoinsChangedCallback callBack, std::function<void(bool)> wait)
    : RewardRequest(std::move(earning)), id(Random::Guid()), callBack_(std::move(callBack)), wait_(std::move(wait)) {}

void RewardedRequest::Granted(const RewardResponseData& answer) {
    DNGameManager::I->isEffectiveClick = false;
    InvokeIfSet(std::exchange(callBack_, nullptr), true, answer);
}

void RewardedRequest::End(bool success, const std::optional<RewardResponseData>& answer) {
    // A claim and the refusal after an early close may both end the same request; the first one
    // counts.
    if (std::exchange(ended_, true)) return;
    if (!success) {
        const bool explained = answer && !answer->notice.msg.empty();
        Prompts::Toast(explained ? answer->notice.msg : I18N::GetValue("ad_load_failed"));
        DNGameManager::I->isEffectiveClick = false;
        // After a grant the callback is already gone, so a later failure reaches only the waiting
        // screen.
        InvokeIfSet(std::exchange(callBack_, nullptr), false, answer);
    }
    InvokeIfSet(std::exchange(wait_, nullptr), success);
}

}  // namespace ads
