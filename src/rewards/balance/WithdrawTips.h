#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "foundation/i18n/I18nConfig.h"
#include "rewards/Floor.h"

namespace engine {
class Text;
}

namespace rewards {

/// The bubble that says how much money is still missing for the next withdrawal.
class WithdrawTips : public Behaviour<WithdrawTips> {
public:
    Ref<Text> curDifferenceMoney;
    Ref<Text> curWithdraw;

    /// Fills it, and hides it if no amount is left to withdraw.
    void Init();
    /// The first provider's first amount that is not used up; 0 if there is none.
    static float GetWithdrawalInfoMoney();
    void Close() { object().SetActive(false); }

private:
    /// What the texts were last written from. They are written again only when it changes, since that builds strings,
    /// and the tip is filled every few seconds.
    struct Written {
        float next = 0;
        float shortfall = 0;
        std::string currency;
        LanguageCode language{};

        bool operator==(const Written&) const = default;
    };

    /// It listens for as long as it lives, rather than while shown, since each change of listening allocates: the
    /// tip comes and goes every few seconds. A hidden one lets the news pass, as it always has.
    void Wake() override;
    void OnDestroy() override;
    void OnNews();

    Transient<std::optional<Written>> written_;
};

}  // namespace rewards
