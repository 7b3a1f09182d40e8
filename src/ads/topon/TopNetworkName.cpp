/*
 * Turns the numeric id of an ad network into a readable name by searching a constant table. An id
 * that the table lacks comes back as its own digits, so an unknown network needs no special
 * handling by the caller.
 */
#include "ads/topon/TopNetworkName.h"

#include <algorithm>

namespace ads {
namespace {

struct NetworkName {
    int firmId;
    const char* name;
};

// The ids have gaps, such as 18 and 20, so a row's position is not its id. Rows may stand in any
// order, but of two with the same id only the first would be found.
constexpr NetworkName kNetworkNames[] = {
    {0, "None"},
    {1, "Facebook"},
    {2, "Admob"},
    {3, "Inmobi"},
    {4, "Flurry"},
    {5, "Applovin"},
    {6, "Mintegral"},
    {7, "Mopub"},
    {8, "GDT"},
    {9, "Chartboost"},
    {10, "Tapjoy"},
    {11, "Ironsource"},
    {12, "UnityAds"},
    {13, "Vungle"},
    {14, "Adcolony"},
    {15, "CSJ"},
    {16, "聚量传媒"},
    {17, "Oneway"},
    {19, "金山云"},
    {21, "Appnext"},
    {22, "百度"},
    {23, "Nend"},
    {24, "Maio"},
    {25, "Startio"},
    {26, "SuperAwesome"},
    {28, "快手"},
    {29, "Sigmob"},
    {32, "myTarget"},
    {33, "GoogleAdManager"},
    {34, "Yandex"},
    {35, "MyOffer"},
    {36, "Ogury"},
    {37, "Fyber"},
    {39, "Huawei"},
    {40, "Helium"},
    {45, "Kidoz"},
    {49, "米盟"},
    {50, "Pangle"},
    {51, "Klevin"},
    {58, "PubNative"},
    {59, "Bigo"},
    {66, "Adx"},
    {69, "TapTap"},
};

}  // namespace

std::string TopNetworkName::GetNetworkName(int network_firm_id) {
    // The search compares firmId alone: 15 stops at "CSJ", while 18 runs to the end and gives
    // "18".
    const auto* found = std::ranges::find(kNetworkNames, network_firm_id, &NetworkName::firmId);
    return found == std::end(kNetworkNames) ? std::to_string(network_firm_id) : found->name;
}

}  // namespace ads
