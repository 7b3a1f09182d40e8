#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "rewards/Floor.h"
#include "server/records/WithdrawalRecords.h"

namespace rewards {

class UIWithdrawCashRootWithItems;

/// The cash-out window. It loads what can be withdrawn for its page, and loads it anew after a withdrawal or a change
/// of country.
class UIRBWithdrawCash : public Behaviour<UIRBWithdrawCash> {
public:
    Ref<UIWithdrawCashRootWithItems> uIWithdrawCashRootWithItems;

    /// Starts loading. A hidden window stays so until a good answer comes. `func` runs when the window is closed, and
    /// `action` after every good answer.
    void Open(std::function<void()> func = {}, std::function<void()> action = {});
    /// After a bad answer the page stays as it is.
    Task<> RefreshData();
    /// What a good answer brings.
    void Show(const WithdrawalInfoResponseData& answer);
    void ChangeCountryRefresh() { RefreshData(); }
    void OnBtnClick(Ref<Object> trsTarget);
    void Close();

    /// From "#rrggbb"; a grey for any other text.
    static Color htmlToColor(std::string_view hex);

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool OnMessage(const Message& message) override;

    /// The next good answer brings the window in.
    bool isStartPopAnimate = false;
    std::function<void()> m_func;
    std::function<void()> action1;
};

}  // namespace rewards
