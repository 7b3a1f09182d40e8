/*
 * Holds what the server says about a player: balances and codes, the login's token, the countries
 * to choose from and the apps on offer. The records are plain data, and `ResponseData` wraps them
 * with the result code and leaves `data` empty when there is none. `LoginData` builds on
 * `InfoData`, so a login answer can be read for balances in the same way.
 */
#pragma once

#include <vector>

#include "server/records/PublicResponseData.h"

namespace server {

struct InfoData {
    int udCoin = 0;
    /// The balance in the local currency.
    float udAmount = 0;
    std::string countryCode;
    std::string userNo;
    std::string currencyCode;
    JSON_RECORD(InfoData, (), udCoin, udAmount, countryCode, userNo, currencyCode)
};
using InfoResponseData = ResponseData<InfoData>;

struct LoginData : InfoData {
    // Optional, so that an answer without a token differs from one with an empty token.
    std::optional<std::string> accessToken;
    // Naming the base in the parentheses makes the inherited balances and codes part of this
    // record.
    JSON_RECORD(LoginData, (InfoData), accessToken)
};
using LoginResponseData = ResponseData<LoginData>;

struct ChangeCountryData {
    std::vector<std::string> paymentProvidersLogoUrl;
    std::string countryCode;
    std::string countryName;
    std::string nationalFlagUrl;
    JSON_RECORD(ChangeCountryData, (), paymentProvidersLogoUrl, countryCode, countryName, nationalFlagUrl)
};

struct ChangeCountryListData {
    std::vector<ChangeCountryData> detail;
    JSON_RECORD(ChangeCountryListData, (), detail)
};
using ChangeCountryResponseListData = ResponseData<ChangeCountryListData>;

struct ChangeCountryRequestData {
    std::string countryCode;
    JSON_RECORD(ChangeCountryRequestData, (), countryCode)
};

// Has no fields, since the answer to a country change matters only for its result code. It exists
// because `ResponseData` needs a type for `data`.
struct CountryResponseData {
    JSON_RECORD(CountryResponseData, ())
};
using ChangeCountryResponseData = ResponseData<CountryResponseData>;

/// Another app that the player is offered.
struct ProductReferralData {
    std::string bundle;
    std::string title;
    std::string iconUrl;
    std::string downloadUrl;
    std::string desc;
    JSON_RECORD(ProductReferralData, (), bundle, title, iconUrl, downloadUrl, desc)
};

struct ProductReferralListData {
    std::vector<ProductReferralData> products;
    JSON_RECORD(ProductReferralListData, (), products)
};
using ProductReferralResponseData = ResponseData<ProductReferralListData>;

/// What a public service knows of the player's network address.
struct IpInfo {
    // These texts also travel to the server, in the optional `ipInfo` of a strategy request.
    std::string ip;
    std::string city;
    std::string region;
    std::string country;
    std::string loc;
    std::string org;
    std::string postal;
    std::string timezone;
    JSON_RECORD(IpInfo, (), ip, city, region, country, loc, org, postal, timezone)
};
using IpInfoResponseData = ResponseData<IpInfo>;

}  // namespace server
