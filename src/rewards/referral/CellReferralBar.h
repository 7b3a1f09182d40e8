#pragma once

#include <functional>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "rewards/Floor.h"
#include "server/records/UserRecords.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace rewards {

/// One product of the referral popup. The scene binds its buttons to `OnButtonClick` or `WatchAd`.
class CellReferralBar : public Behaviour<CellReferralBar> {
public:
    Ref<Text> name;
    Ref<Text> description;
    Ref<Image> icon;
    std::optional<ProductReferralData> productReferralData;
    /// Lets a scene put away what stands in for a product.
    Signal<> onFilled;

    void Init(ProductReferralData product);
    void ScrollCellContent(ProductReferralData product) { Init(std::move(product)); }
    /// Keeps the picture it has, unless the product's icon has been downloaded.
    void RefreshIcon();

    /// Opens the product's address in the browser.
    void OnButtonClick();
    /// The same after a rewarded ad that was watched to its end.
    Task<> WatchAd();

    /// Downloads a picture into `icon`, past every cache. On failure the callback gets an empty sprite.
    Task<> LoadLoadCountryIcon(std::string url, std::string countryCode, std::function<void(bool, Sprite)> callback);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool OnMessage(const Message& message) override;
};

}  // namespace rewards
