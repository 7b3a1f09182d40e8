/*
 * Puts recorders in place of the manager's three ports, so that a test can read from one list,
 * `calls`, what was asked for and in what order. A behaviour on the canvas adds three global
 * events to the same list. The constructor installs the recorders first, then builds bare window
 * templates and a toast controller below the canvas. The test itself ends an open red bag, through
 * the source that the recorder leaves in the fixture. The recorders hold references into the
 * fixture, so its destructor takes them out again.
 */
#include "tests/server/support/ManagerFixture.h"

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "foundation/events/GlobalEvent.h"
#include "framework/toasts/UIAdLoadingTip.h"
#include "framework/toasts/UIRBMsgTip.h"
#include "framework/toasts/UIRBTipsCtr.h"
#include "framework/windows/UIManager.h"
#include "kit/popups/UIPopAnimate.h"
#include "server/DNEvents.h"
#include "server/windows/UIPopProhibit.h"
#include "server/windows/UIPopScore.h"
#include "server/windows/UIResetLogin.h"
#include "server/windows/UIRestartAPP.h"
#include "tests/engine/support/Touches.h"

namespace server {
namespace {

using Calls = std::vector<std::string>;

struct NotedAds : AdsPort {
    explicit NotedAds(Calls& noted) : calls(noted) {}
    void Init() override { calls.emplace_back("start ads"); }
    void MaxInitOpenAd() override { calls.emplace_back("start MAX"); }
    void TopOnInit() override { calls.emplace_back("start TopOn"); }
    // Answered from the account's data and not noted, so asking leaves no entry in `calls`.
    bool PassLvNeedShowRBAD() override { return DNDataManager::Instance().PassLvNotShowADNum() > 0; }
    void ShowInterAd() override { calls.emplace_back("interstitial"); }
    Calls& calls;
};

struct NotedRedBag : RedBagPort {
    NotedRedBag(Calls& noted, std::optional<CompletionSource<>>& source) : calls(noted), closed(source) {}
    Task<> Show(const RewardResponseData& grant) override {
        calls.push_back(fmt::format("red bag {}", grant.data->rewardCoin));
        // A second red bag shown while the first is still open shares its source, so completing
        // that source once ends both waits. After a completion the next call makes a fresh source,
        // or its task would be over before it began.
        if (!closed || !closed->pending()) closed.emplace();
        return closed->task();
    }
    Calls& calls;
    std::optional<CompletionSource<>>& closed;
};

struct NotedEarnings : EarningsPort {
    explicit NotedEarnings(Calls& noted) : calls(noted) {}
    void Pay(const std::string& earning) override {
        // A claim without an earning leaves no "paid" entry.
        if (!earning.empty()) calls.push_back("paid " + earning);
    }
    Calls& calls;
};

struct NotedEvents : Behaviour<NotedEvents> {
    void OnMoney() { calls->emplace_back("money"); }
    void OnWithdrawal() { calls->emplace_back("withdrawal"); }
    void OnBox(bool shown) { calls->push_back(fmt::format("box {}", shown)); }
    // Has to be set before the first event is raised, as the handlers use it unchecked.
    Calls* calls = nullptr;
};

// Makes a template with a pop animation and an empty content object, registers it with the
// manager, and adds the window component last. Returns the window, so that the caller can hang on
// it whatever else its type needs.
template <class Window>
Window& AddTemplate(UIManager& windows) {
    Object& root = Object::CreateTemplate("window");
    root.Add<RectTransform>();
    auto& pop = root.Add<UIPopAnimate>();
    pop.content = root.AddChild("content");
    pop.isAutoStartAnimate = pop.isAutoEndAnimate = false;
    pop.isFadeOutDisable = true;
    windows.mTemplateList.emplace_back(root);
    return root.Add<Window>();
}

void AddStars(UIPopScore& window) {
    window.starGroup = window.object().AddChild("starGroup");
    for (int index = 1; index <= 5; ++index) {
        Object& star = window.starGroup->AddChild("star");
        // Stars count from 1, so the five carry the indices 1 to 5.
        star.Add<StarRate>().index = index;
        star.AddChild("light").Add<Image>();
    }
}

void AddToasts(Object& root) {
    auto& toasts = root.Add<UIRBTipsCtr>();
    toasts.trsRoot = root;
    toasts.goMsgTip = Object::CreateTemplate("toast");
    toasts.goMsgTip->Add<Image>();
    toasts.goMsgTip->Add<CanvasGroup>();
    Object& label = toasts.goMsgTip->AddChild("txtInfo");
    // Toasts() reads each text through `txtInfo` without a check, so the template must come with a
    // label.
    toasts.goMsgTip->Add<UIRBMsgTip>().txtInfo = label.Add<Text>();
    label.Add<ContentSizeFitter>();
}

}  // namespace

// Needs an answer that carries data. A reward of 1420 coins is noted as "granted 1420".
void NotedRequest::Granted(const RewardResponseData& answer) {
    calls.push_back(fmt::format("granted {}", answer.data->rewardCoin));
}

void NotedRequest::End(bool success, const std::optional<RewardResponseData>& /*answer*/) {
    calls.push_back(fmt::format("end {}", success));
}

// The base fixture has already added the manager when this body runs, and `calls` and `redBag`
// exist, so the ports can take references to them.
ManagerFixture::ManagerFixture() : canvas(engine::test::MakeCanvas()) {
    AdsPort::Install<NotedAds>(calls);
    RedBagPort::Install<NotedRedBag>(calls, redBag);
    EarningsPort::Install<NotedEarnings>(calls);
    auto& events = canvas->Add<NotedEvents>();
    events.calls = &calls;
    GlobalEvent::AddListener(DNEvents::OnFreshRealMoneyNum, &events, &NotedEvents::OnMoney);
    GlobalEvent::AddListener(DNEvents::RequestWithDrawState, &events, &NotedEvents::OnWithdrawal);
    GlobalEvent::AddListener(DNEvents::OnRefreshProp_Box, &events, &NotedEvents::OnBox);

    auto& windows = canvas->AddChild("windows").Add<UIManager>();
    AddTemplate<UIAdLoadingTip>(windows);
    AddTemplate<UIPopProhibit>(windows);
    AddTemplate<UIResetLogin>(windows);
    // The button sits directly below the window's root, not in its content, and is the only one
    // that these templates get.
    AddTemplate<UIRestartAPP>(windows).object().AddChild("btnGain").Add<Button>();
    AddStars(AddTemplate<UIPopScore>(windows));
    AddToasts(canvas->AddChild("toasts"));
}

// Runs before `calls` and `redBag` are destroyed and before the base shuts the loop down, so
// nothing that happens during that shutdown can reach a recorder whose list is gone.
ManagerFixture::~ManagerFixture() {
    AdsPort::Uninstall();
    RedBagPort::Uninstall();
    EarningsPort::Uninstall();
}

void ManagerFixture::SaveLogin() {
    account.SetIsLogin(true);
    // Differs from `kToken`, so a test can tell a request made with the saved login from one made
    // after a new login.
    account.SetAccessToken("saved-token");
    account.SetADStrategyResponseData(ADStrategyResponseData{{}, ADStrategyData{.earningSwitch = 1, .dsaSw = 1}});
}

// Texts on the canvas come first, then the queue in its own order: with A showing and B and C
// waiting, the result is A, B, C. Without a controller there is no queue to add.
std::vector<std::string> ManagerFixture::Toasts() const {
    std::vector<std::string> texts;
    for (const auto& toast : canvas->GetAllBelow<UIRBMsgTip>()) texts.push_back(toast->txtInfo->text());
    if (UIRBTipsCtr::I) texts.insert(texts.end(), UIRBTipsCtr::I->waiting().begin(), UIRBTipsCtr::I->waiting().end());
    return texts;
}

}  // namespace server
