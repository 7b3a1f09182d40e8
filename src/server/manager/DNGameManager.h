#pragma once

#include <map>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "platform/AttributionClient.h"
#include "server/api/IHttpWrapper.h"
#include "server/api/ReloginPort.h"
#include "server/manager/RewardRequest.h"

namespace server {

/// The downloaded pictures of one country.
struct SpriteData {
    std::string countryName;
    /// Its flag; empty until that has been loaded.
    Sprite sprite;
    /// Its providers' logos, in the order in which they arrived, and by the address that each came from.
    std::vector<Sprite> spritePay;
    std::map<std::string, Sprite> payByAddress;
};

/// The resident manager of the server connection. It runs the start-up, judges every answer, claims rewards, and keeps
/// what the ad and cash screens share. Each group below is defined in the file that it names.
class DNGameManager : public Behaviour<DNGameManager> {
public:
    static constexpr const char* kObjectName = "DNGameManager";
    static inline Ref<DNGameManager> I;

    /// Makes the object that carries this manager and the analytics component for the rest of the process, unless it
    /// is there already.
    static void AddResident();

    /// Closes the overlay, shows the notice if asked to, keeps the server's time, and acts on the code: it logs in
    /// again or stops the game where the server says so. True only for an answer that reports success.
    bool HandlePublicResponse(const PublicResponseData* answer, bool isShowMsg);
    template <class Response>
    bool HandlePublicResponse(const std::optional<Response>& answer, bool isShowMsg) {
        return HandlePublicResponse(answer ? &*answer : nullptr, isShowMsg);
    }
    /// Shows the overlay that stays until the next answer is judged.
    void OpenLoading();

    std::string placement_idInterAd() const;
    std::string placement_idRewardAd() const;
    std::string placement_idBannerAd() const;
    /// Shows a plain interstitial, if earning is on and the pacing allows.
    void ShowInterAd();

    /// "DEFAULT" on a device without such a service, "none" if the service has no id.
    static std::string GetAdvertisingId();
    static std::string getGUID();
    static float CalculateTotalLength(std::span<const Vector3> path);
    static bool IsClickUI();
    static void LogData(std::string_view strType, std::string_view url, std::string_view data);

    /// The server's time in its last answer.
    std::int64_t st = 0;
    /// The loader may open the game scene.
    bool isStartGame = false;
    /// The server has forbidden the game's use.
    bool isPauseGame = false;
    // The saved strategy's switches, as of the start-up or the last good fetch.
    bool earningSwitch = false;
    bool isDsaSw = false;
    std::string currencyCode = "CNY";
    std::string countrycode;

    // Kept here for the ad layer and the cash screens.
    bool isEffectiveClick = false;
    /// The balance display shows the cash amount beside the coins.
    bool isMap = false;
    int curNumber = 0;
    std::optional<MaxCustomData> maxCustomData;
    ChangeCountryListData changeCountryListData;
    std::vector<Sprite> CacheCountryTexture;

    // StartUp.cpp

    /// The first login. However it ends, the game may start; after a failure, with earning off.
    Task<> Login();
    /// Resumes a saved login. The game may start before any request is made.
    Task<> InitAd();
    /// Drops the token and logs in once, unless a re-login runs already. Without a token afterwards, the next call that
    /// needs one starts another.
    Task<> ResetLogin();
    Task<> GetWithdrawalInfo();
    Task<> GetProductReferral();

    const LoginResponseData& loginResponseData() const { return loginResponseData_; }
    /// Also takes over the balances, the codes and the time.
    void SetLoginResponseData(LoginResponseData answer);
    /// The last good answer.
    std::optional<WithdrawalInfoResponseData> withdrawalInfoResponseData;
    std::optional<ProductReferralListData> productDataList;

    // Strategy.cpp

    /// Fetches the strategy, and saves it if it is good.
    Task<> ADStrategy(ADStrategyRequestData data);
    /// The same, and then tells the main screen whether to show its box.
    Task<> GetADStrategy(ADStrategyRequestData data);
    /// Saves the strategy's app keys. After the start-up, a first key starts its network and a changed one asks for a
    /// restart.
    void ResetADInit();

    // The saved app keys, as the last comparison found them.
    std::string maxkey;
    std::string topOnAppKey;

    // RewardClaim.cpp

    /// Claims `claim` for `request`, pays what the request's screen earns as the grant comes, shows the grant, and
    /// answers the request once the popup that holds its grant has closed. While earning is off it pays and answers yes
    /// at once. A claim refused for an expired token is sent once more, after the re-login.
    Task<> AdReward(RewardRequestData claim, std::shared_ptr<RewardRequest> request);
    Task<> GetAdReward(RewardRequestData claim, std::shared_ptr<RewardRequest> request) {
        return AdReward(std::move(claim), std::move(request));
    }
    /// Sends again each claim that an earlier launch sent without hearing its answer, and pays what it earned if it is
    /// granted. Once the game's own save has been read.
    Task<> ResumeClaims();

    /// The latest claim, as it was sent.
    RewardRequestData rewardRequestData;
    /// The next claim is the popup's second grant.
    bool isDoubleBtnAd = false;
    /// The answer with a payload to the latest claim that has been answered, of those sent.
    const RewardResponseData& rewardResponseData() const { return rewardResponseData_; }
    /// Also takes over each balance that is a number, unless the answer to a request sent later has brought balances.
    void SetRewardResponseData(RewardResponseData answer);

    // Attribution.cpp

    /// For every full-screen ad that starts showing. The installation's first one starts attribution.
    void StartReported();
    /// Counts a rewarded view, and marks the milestones.
    void AdRewardTenjin();
    void TenjinConnect();
    /// Sends the device's flags to analytics.
    void EventTa();
    void SubscribeImpressions();
    /// Reconnects while the ad network is unknown and the installation has connects left, then starts the reporters.
    Task<> GetAttributionInfo();
    // Each copies one attribution value into a user property, or "unKnow" if it does not come.
    Task<> Ad_network() { return ReportAttribution("ad_network"); }
    Task<> Campaign_Id() { return ReportAttribution("campaign_id"); }
    Task<> Campaign_NameAsync() { return ReportAttribution("campaign_name"); }
    Task<> Creative_NameAsync() { return ReportAttribution("creative_name"); }
    Task<> Site_IdAsync() { return ReportAttribution("site_id"); }
    Task<> Advertising_id() { return ReportAttribution("advertising_id"); }
    static bool IsVPNAndEmulator();

    /// Null until attribution has started in this launch.
    AttributionClient* instanceTenjin = nullptr;
    std::map<std::string, std::string> tenjinProperties;
    /// The counts of `adRewardTenjin` that are milestones.
    std::vector<int> adRewardTenjinList = {1, 5, 10, 15, 20, 30};
    /// Rewarded views of this launch.
    int adRewardTenjin = 0;

    // Icons.cpp. A loader always downloads, even what is cached. On failure its callback gets an empty sprite.

    using IconCallback = std::function<void(bool success, Sprite sprite)>;
    /// A provider's logo. The callback runs before the logo is cached.
    Task<> StartLoadCountryIconPay(std::string iconURL, std::string countryCode, IconCallback action = {});
    /// A flag. The callback runs before the flag is cached.
    Task<> StartLoadCountryIcon(std::string iconURL, std::string countryCode, IconCallback action = {});
    /// A referred product's icon. The callback runs after the icon is cached.
    Task<> StartLoadProductIcon(std::string iconURL, std::string productCode, IconCallback action = {});

    /// By country code.
    std::map<std::string, SpriteData> spList;
    /// By product title.
    std::map<std::string, Sprite> proList;
    // No loader fills these two.
    std::map<std::string, SpriteData> SpriteDataList;
    SpriteData spriteData;

private:
    void Wake() override;
    void Start() override;
    void OnLateFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    Task<bool> LogInAndStartAds();
    /// Sends `claim`, and keeps its answer as the latest unless a claim sent later has been answered first.
    Task<Outcome<RewardResponseData>> SendClaim(RewardRequestData claim);
    /// Judges the answer, pays what a grant earns, and forgets the claim once an answer has come. True for a grant.
    bool Settle(const RewardRequestData& claim, const Outcome<RewardResponseData>& sent, const std::string& earning);
    void StartWithoutLogin();
    static ADStrategyResponseData FallbackStrategy();
    void ResumeAttribution();
    void ObtainClient();
    bool MayConnect() const;
    void Connect();
    Task<> ReportAttribution(std::string key);
    Task<> LoadCountryIconPay(std::string iconURL, std::string countryCode, IconCallback action);
    Task<> LoadLoadCountryIcon(std::string iconURL, std::string countryCode, IconCallback action);
    Task<> LoadLoadProductIcon(std::string iconURL, std::string productCode, IconCallback action);

    LoginResponseData loginResponseData_;
    RewardResponseData rewardResponseData_;
    // Claims in the order sent, and the latest of them whose answer has been taken.
    int claimsSent_ = 0;
    int newestAnswered_ = 0;
    bool isResetLoging_ = false;
    bool isTenJinConnecting_ = false;
    /// The milliseconds to wait after each of the connects that an installation may make in its life.
    std::vector<int> tenjinDelayList_ = {10000, 10000, 10000, 30000, 30000, 30000};
};

/// Lets a call that finds no token start the manager's re-login.
class ManagerRelogin : public ReloginPort {
public:
    void Relogin() override;
};

}  // namespace server
