#pragma once

#include "rewards/referral/CellReferralBar.h"

namespace rewards {

/// The popup that recommends the makers' other games. Its object carries a `UIPopAnimate`.
class UIPopProductReferral : public Behaviour<UIPopProductReferral> {
public:
    /// Shows the first product.
    Ref<CellReferralBar> bigBar;
    /// The parent of the other products' cells, which are copies of `preGo`.
    Ref<Object> content;
    Ref<Object> preGo;

    /// Once taken from the start-up, it is kept for every later opening.
    std::optional<ProductReferralListData> datas;
    /// All of `datas` but its first product.
    std::vector<ProductReferralData> products;

    /// Comes to the front with the start-up's list, or asks the server if the start-up got none.
    Task<> Init();
    /// A failure, or an empty list, leaves the products as they were.
    Task<> GetProductReferral();
    /// Makes the cells anew.
    void RefreshData();
    /// However the download ends, the cells are told to look for their icons.
    void StartLoadProductIcon(std::string iconURL, std::string key);
    void Close();

private:
    void TakeStartUpList(const ProductReferralListData& list);
    void ShareOutProducts();
    void LoadIcons();
};

}  // namespace rewards
