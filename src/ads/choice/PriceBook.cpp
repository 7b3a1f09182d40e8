/*
 * Holds one bid for each source and picks the dearest. A new price for a known source leaves its
 * bid in place, and that place matters when prices tie. Filtering works on a copy, so the book
 * itself stays whole.
 */
#include "ads/choice/PriceBook.h"

#include <algorithm>

namespace ads {

void PriceBook::Set(const std::string& source, double price) {
    const auto found = std::ranges::find(bids_, source, &Bid::source);
    if (found == bids_.end()) {
        bids_.push_back({source, price});
    } else {
        found->price = price;
    }
}

PriceBook PriceBook::Without(std::string_view source) const {
    PriceBook rest = *this;
    std::erase_if(rest.bids_, [source](const Bid& bid) { return bid.source == source; });
    return rest;
}

PriceBook::Bid PriceBook::Best() const {
    // The order of these exchanges settles the ties, which a library's sort would leave open.
    std::vector<Bid> sorted = bids_;
    // Each pass moves the lowest remaining price to the front, which leaves the highest last.
    // Equal bids are not swapped with each other, but a cheaper one can move them: A 5, B 5
    // returns B, while A 5, B 5, C 3 becomes C, B, A and returns A.
    for (auto earlier = sorted.begin(); earlier != sorted.end(); ++earlier) {
        for (auto later = earlier + 1; later != sorted.end(); ++later) {
            if (earlier->price > later->price) std::iter_swap(earlier, later);
        }
    }
    return sorted.back();
}

}  // namespace ads
