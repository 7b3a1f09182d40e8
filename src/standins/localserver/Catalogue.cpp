/*
 * Reads the server's catalogue and answers questions of worth, country and wording from it.
 */
#include "standins/localserver/Catalogue.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/json/Json.h"

namespace standins {
namespace {

constexpr double kMillion = 1e6;
constexpr const char* kFile = "server/catalogue.json";

}  // namespace

double Catalogue::Country::Amount(int coins) const {
    // At 5 per million, 250,000 coins are worth 1.25.
    return std::round(coins * perMillionCoins / kMillion * 100) / 100;
}

double Catalogue::Country::Coins(double amount) const {
    // Rounded up, so that the coins cover the amount: at 3 per million, an amount of 1 takes
    // 333,334.
    return std::ceil(amount * kMillion / perMillionCoins);
}

Catalogue Catalogue::Load() {
    const auto catalogue = FromJson<Catalogue>(Resources::ReadFile(kFile).value_or(""));
    if (!catalogue || catalogue->countries.empty()) throw std::runtime_error(std::string("missing asset ") + kFile);
    return *catalogue;
}

const Catalogue::Country* Catalogue::FindCountry(std::string_view code) const {
    const auto found = std::ranges::find(countries, code, &Country::code);
    // Points into `countries`, so it holds only while that list is unchanged.
    return found == countries.end() ? nullptr : &*found;
}

// May return `english` itself, so the argument must outlive the use of the result.
const std::string& Catalogue::Say(const std::string& english, std::string_view language) const {
    const auto text = words.find(english);
    if (text == words.end()) return english;
    const auto translated = text->second.find(language);
    return translated == text->second.end() ? english : translated->second;
}

}  // namespace standins
