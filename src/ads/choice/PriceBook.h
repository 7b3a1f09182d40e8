#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/Floor.h"

namespace ads {

/// The keys of a price book.
namespace AdSource {
inline constexpr const char* kMax = "MAX";
inline constexpr const char* kIronSource = "IronSource";
inline constexpr const char* kTopOn = "TopOn";
/// Stands in a book for which no network has an ad.
inline constexpr const char* kNone = "";
}  // namespace AdSource

/// What each network offers for one format, in the order of entry.
class PriceBook {
public:
    struct Bid {
        std::string source;
        /// An eCPM.
        double price = 0;
    };

    void Set(const std::string& source, double price);
    void Clear() { bids_.clear(); }
    PriceBook Without(std::string_view source) const;
    /// The highest bid of a book that is not empty. Of two equal ones, the later wins.
    Bid Best() const;

    bool empty() const { return bids_.empty(); }
    std::size_t size() const { return bids_.size(); }

private:
    std::vector<Bid> bids_;
};

}  // namespace ads
