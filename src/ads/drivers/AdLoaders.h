#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/Floor.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "platform/ads/AdFormat.h"
#include "server/records/StrategyRecords.h"

namespace ads {

/// Keeps one network's interstitial and rewarded ads loaded, one for each id that the saved strategy lists, with the
/// best paying of each format on top. `Ad` is the network's record of a loaded ad. Nothing ever stops the loaders.
template <class Ad>
class AdLoaders {
public:
    // Milliseconds until a format is reloaded: after an ad of it has closed, and after each failed load.
    static constexpr int SUCCESS_DelayTiem = 1000;
    static constexpr int FAIl_DelayTiem = 11000;

    /// The state of one format.
    struct Cache {
        const AdFormat format;
        /// By id, the ads that have loaded and not been shown.
        std::map<std::string, Ad> dicAll;
        std::map<std::string, bool> dicIsLoading;
        /// The ids that the last full reload dropped, since the strategy no longer lists them.
        std::vector<std::string> idList;
        /// Failed loads since the last full reload.
        int cacheTimeout = 5;
        /// Picked after each load and each removal. An ad that a full reload drops stays on top until then.
        std::optional<Ad> best;
    };

    virtual ~AdLoaders() = default;

    // A full reload: it drops the ids that are no longer listed, and loads each listed one that is not ready.
    void InitializeInterstitialAds() { Reload(inter); }
    void InitializeRewardedAds() { Reload(reward); }
    Task<> DelayInitializeInterstitialAds(int delayTime) { return ReloadAfter(&inter, delayTime); }
    Task<> DelayInitializeRewardSubAds(int delayTime) { return ReloadAfter(&reward, delayTime); }

    Task<> InitializeInterstitialSubAds(std::string interId) { return LoadOne(&inter, std::move(interId)); }
    Task<> InitializeRewardSubAds(std::string rewardId) { return LoadOne(&reward, std::move(rewardId)); }

    // For an ad that has been shown, or has failed to display: the attempt spends it. One left on top would be chosen
    // again and again, since only a close or a failed load reloads its format.
    void RemoveCurInterId(const std::string& interId) { Remove(inter, interId); }
    void RemoveCurRewardId(const std::string& rewardId) { Remove(reward, rewardId); }

    // As many loads have failed since the last full reload as there are ids.
    bool CheckInterCache() const { return HasAllFailed(inter); }
    bool CheckRewardCache() const { return HasAllFailed(reward); }

    Cache inter{AdFormat::Interstitial};
    Cache reward{AdFormat::Rewarded};

protected:
    /// The full rewarded reload logs `rewardedReloadLine`, a literal.
    explicit AdLoaders(std::string_view rewardedReloadLine) : rewardedReloadLine_(rewardedReloadLine) {}

    /// `loaded` must not be empty.
    const std::pair<const std::string, Ad>& Dearest(const std::map<std::string, Ad>& loaded) const {
        return *std::ranges::max_element(loaded, {}, [this](const auto& entry) { return PriceOf(entry.second); });
    }

private:
    /// This network's part of the saved strategy.
    virtual const AdIds& ListedIds() const = 0;
    virtual bool IsReady(AdFormat format, const std::string& id) const = 0;
    /// Nothing if the load fails.
    virtual Task<std::optional<Ad>> Load(AdFormat format, const std::string& id) = 0;
    virtual double PriceOf(const Ad& ad) const = 0;
    /// Makes `id` the one that the next show of `format` uses.
    virtual void Publish(AdFormat format, const std::string& id) = 0;

    const std::optional<AdIds::List>& Listed(const Cache& cache) const {
        return cache.format == AdFormat::Rewarded ? ListedIds().REWARDED_VIDEO : ListedIds().INTERSTITIAL;
    }

    void Reload(Cache& cache) {
        Log::Info("{}", cache.format == AdFormat::Rewarded ? rewardedReloadLine_ : "初始化插屏视频");
        cache.idList.clear();
        cache.cacheTimeout = 0;
        const auto listed = Listed(cache);
        if (!listed) return;
        for (const auto& [id, ad] : cache.dicAll) {
            if (std::ranges::count(*listed, id) == 0) cache.idList.push_back(id);
        }
        for (const std::string& id : cache.idList) cache.dicAll.erase(id);
        for (const std::string& id : *listed) LoadOne(&cache, id);
    }

    Task<> ReloadAfter(Cache* cache, int milliseconds) {
        co_await Seconds(static_cast<float>(milliseconds) / 1000);
        Reload(*cache);
    }

    Task<> LoadOne(Cache* cache, std::string id) {
        if (id.empty() || (cache->dicAll.contains(id) && IsReady(cache->format, id))) co_return;
        if (std::exchange(cache->dicIsLoading[id], true)) co_return;
        const std::optional<Ad> ad = co_await Load(cache->format, id);
        cache->dicIsLoading[id] = false;
        if (ad) {
            cache->dicAll[id] = *ad;
            PickBest(*cache);
        } else {
            ++cache->cacheTimeout;
            ReloadAfter(cache, FAIl_DelayTiem);
        }
    }

    void Remove(Cache& cache, const std::string& id) {
        cache.dicAll.erase(id);
        PickBest(cache);
    }

    /// With nothing loaded, the published id stays as it was.
    void PickBest(Cache& cache) {
        if (cache.dicAll.empty()) return cache.best.reset();
        const auto& [id, ad] = Dearest(cache.dicAll);
        cache.best = ad;
        Publish(cache.format, id);
    }

    bool HasAllFailed(const Cache& cache) const {
        return !Listed(cache) || cache.cacheTimeout >= std::ssize(*Listed(cache));
    }

    std::string_view rewardedReloadLine_;
};

}  // namespace ads
