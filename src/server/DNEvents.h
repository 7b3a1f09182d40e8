#pragma once

#include "server/Floor.h"

/// The names of the global events of the server connection, the ads and the cash screens.
namespace server::DNEvents {

// Without arguments.
inline constexpr const char* OnFreshRealMoneyNum = "OnFreshRealMoneyNum";
inline constexpr const char* RequestWithDrawState = "RequestWithDrawState";
inline constexpr const char* LoadLoadCountryIcon = "LoadLoadCountryIcon";
inline constexpr const char* ChangeCountryRefresh = "ChangeCountryRefresh";
inline constexpr const char* FRB_Refresh = "FRB_Refresh";
inline constexpr const char* OnFreshWithdrawTips = "OnFreshWithdrawTips";
inline constexpr const char* OnRefreshProductIcon = "OnRefreshProductIcon";

// With one bool.
inline constexpr const char* OnRefreshProp_Box = "OnRefreshProp_Box";
inline constexpr const char* OnFreshIsShowRp = "OnFreshIsShowRp";

}  // namespace server::DNEvents
