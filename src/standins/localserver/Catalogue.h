#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/json/Record.h"
#include "standins/Floor.h"

namespace standins {

/// What the local server offers, as `assets/server/catalogue.json` lists it.
/// A picture is named as it is served: "flags/BR.png" is drawn from `flags/BR.svg` in that folder.
struct Catalogue {
    /// One way to withdraw. Every provider of every country offers all of them.
    struct Option {
        int id = 0;
        /// The player types the amount, and `coins` is the least that may be withdrawn.
        bool custom = false;
        int coins = 0;
        int commissionCoins = 0;
        int timesPerDay = 1;
        JSON_RECORD(Option, (), id, custom, coins, commissionCoins, timesPerDay)
    };

    struct Provider {
        int id = 0;
        std::string name;
        std::string logo;
        /// The account form, as the client reads it.
        JsonValue inputParams;
        JSON_RECORD(Provider, (), id, name, logo, inputParams)
    };

    struct Country {
        /// The worth of coins in this country's currency, to a hundredth.
        double Amount(int coins) const;
        double Coins(double amount) const;

        std::string code;
        std::string name;
        std::string currency;
        double perMillionCoins = 1;
        std::string flag;
        std::vector<Provider> providers;
        JSON_RECORD(Country, (), code, name, currency, perMillionCoins, flag, providers)
    };

    struct Product {
        std::string bundle;
        std::string title;
        std::string icon;
        std::string downloadUrl;
        std::string desc;
        JSON_RECORD(Product, (), bundle, title, icon, downloadUrl, desc)
    };

    /// Throws `std::runtime_error` if the file is missing or damaged.
    static Catalogue Load();

    /// Null for a country that it does not have.
    const Country* FindCountry(std::string_view code) const;
    /// A text of the catalogue, or a notice of the server, written in English, as it reads in `language`: a
    /// language's ISO 639 code in lower case, such as "pt". English where the catalogue has no words for it.
    const std::string& Say(const std::string& english, std::string_view language) const;

    std::vector<Country> countries;
    std::vector<Option> options;
    std::vector<Product> products;
    /// The ad strategy, as the client reads it.
    JsonValue strategy;
    /// What the server says to the player in the other languages: by the English text, then by the language.
    std::map<std::string, std::map<std::string, std::string, std::less<>>> words;
    JSON_RECORD(Catalogue, (), countries, options, products, strategy, words)
};

}  // namespace standins
