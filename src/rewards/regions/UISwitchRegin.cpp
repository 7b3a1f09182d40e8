/*
 * Lists the countries, keeps the code of the chosen one and sends it to the server on
 * confirmation. An entry reports its choice through a message sent upwards, which OnMessage passes
 * to ReceiveMessage. When the server agrees, the popup dispatches ChangeCountryRefresh and closes
 * itself.
 */
#include "rewards/regions/UISwitchRegin.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "foundation/events/GlobalEvent.h"
#include "kit/popups/UIPopAnimate.h"
#include "rewards/cashout/Cells.h"
#include "rewards/regions/SwitchItem.h"
#include "server/DNEvents.h"
#include "server/manager/DNGameManager.h"

namespace rewards {

bool UISwitchRegin::OnMessage(const Message& message) {
    return message.Deliver(kChosenMessage, this, &UISwitchRegin::ReceiveMessage);
}

void UISwitchRegin::Init(const ChangeCountryListData& countries, const std::string& currentCode) {
    object().MakeLastSibling();
    changeCountryListData = countries;
    curCountryCode = currentCode;
    withdrawalInfoResponseDatas.clear();
    isOn = false;
    // The token is the popup's own object, so it tests false once that is destroyed.
    cancellationToken1 = object();
    RefreshData(cancellationToken1);
}

void UISwitchRegin::RefreshData(const CancellationToken& /*cancellationToken*/) {
    const auto& countries = changeCountryListData.detail;
    ShowCells(*content, *itemPre, countries.size());
    object().SetActive(true);
    object().Get<UIPopAnimate>()->PopStart();

    for (int i = 0; i < std::ssize(countries); ++i) {
        auto& entry = *content->child(i).Get<SwitchItem>();
        entry.Init(countries[i]);
        // Only the first entry with the current code is chosen, even if the list repeats it.
        if (isOn || entry.countryCode != curCountryCode) continue;
        curToChangeCountryCode = curCountryCode;
        isOn = true;
        entry.object().Get<Toggle>()->SetIsOn(true);
        // Set directly as well, so that the mark does not depend on the toggle reporting a change.
        entry.select->SetActive(true);
    }
}

void UISwitchRegin::OnButtonClickConfirm() {
    if (!changing_.running()) changing_ = HttpChangeCountry(cancellationToken1, true);
}

Task<> UISwitchRegin::HttpChangeCountry(CancellationToken cancellationToken, bool isClose) {
    DNGameManager::I->OpenLoading();
    // The code is read as the request is built, so choosing another entry while waiting does not
    // alter what was sent.
    const auto answer = co_await HttpHandleManager::I().ChangeCountry({.countryCode = curToChangeCountryCode});
    if (!DNGameManager::I->HandlePublicResponse(answer, true)) co_return Log::Info("取消");
    // The token is a parameter held by the coroutine, so it can be tested before any member is
    // touched.
    if (!isClose || !cancellationToken) co_return;
    GlobalEvent::Dispatcher(DNEvents::ChangeCountryRefresh);
    Close();
}

void UISwitchRegin::Close() {
    object().Get<UIPopAnimate>()->PopEnd();
}

Task<> UISwitchRegin::GetWithdrawalInfoResponseData(CancellationToken cancellationToken) {
    const auto answer = co_await HttpHandleManager::I().WithdrawalInfo();
    // The answer is judged first, so a failure is handled even when the popup has gone.
    if (!DNGameManager::I->HandlePublicResponse(answer, true) || !cancellationToken) co_return;
    withdrawalInfoResponseDatas.push_back(*answer);
    Log::Info("{}", withdrawalInfoResponseDatas.size());
}

}  // namespace rewards
