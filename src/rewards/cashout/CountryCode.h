#pragma once

#include <span>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/Floor.h"
#include "server/records/WithdrawalRecords.h"

namespace rewards {

/// The tab of one payment provider.
class CountryCode : public Behaviour<CountryCode> {
public:
    /// What a tapped tab sends upwards, with its `index`.
    static constexpr const char* kTappedMessage = "ReceiveMessageRefreshList";

    /// Gives `group` one tab for each provider, cloning `tabTemplate` as needed, and marks the one at `chosen`.
    static void FillTabs(Object& group, const Object& tabTemplate, std::span<const PaymentProviders> providers,
                         const std::string& countryCode, int chosen = -1);

    /// The provider's logo and name.
    Ref<Image> icon;
    Ref<Text> countryTxt;
    /// Optional. The look of the chosen tab.
    Ref<Object> select;
    /// The provider's place in its list.
    int index = 0;

    void Init(const std::string& countryCode, std::string_view name, const std::string& url, int providerIndex);
    void RefreshIcon(const std::string& url, const std::string& countryCode);
    void OnButtonClick();
    void RefresSprite() {}
    /// Shows the picture at `url`, past the cache of logos.
    Task<> LoadLoadCountryIcon(std::string url);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rewards
