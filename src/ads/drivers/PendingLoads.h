#pragma once

#include <map>
#include <optional>
#include <string>

#include "ads/Floor.h"
#include "engine/core/Task.h"

namespace ads {

/// Turns a network's load events into results that can be awaited, by id. There is no time-out.
template <class Ad>
class PendingLoads {
public:
    /// Call it before the network is asked. It replaces an earlier wait for that id.
    Task<std::optional<Ad>> Expect(const std::string& id) { return (sources_[id] = Source()).task(); }

    /// Nothing stands for a failure. Only the first event after `Expect` counts.
    void Complete(const std::string& id, std::optional<Ad> ad) {
        if (const auto found = sources_.find(id); found != sources_.end()) found->second.TrySetResult(std::move(ad));
    }

private:
    using Source = CompletionSource<std::optional<Ad>>;

    std::map<std::string, Source> sources_;
};

}  // namespace ads
