#pragma once

// Two earlier pages of the cash-out window, which no scene uses.

#include <vector>

#include "framework/windows/UIManager.h"
#include "rewards/Floor.h"

namespace rewards {

class UIWithdrawCashRoot : public Behaviour<UIWithdrawCashRoot> {
public:
    Ref<Object> goBalanceRoot;
    Ref<Object> goContent;
    std::vector<int> roleLvLimit{1, 26, 30, 35};
    std::vector<int> rateLimit{1, 5, 20, 100};
};

class UIWithdrawCashRootOld : public Behaviour<UIWithdrawCashRootOld> {
public:
    Ref<Object> goBalanceRoot;
    Ref<Object> goContent;

    /// An opened page is empty.
    void Open(bool isOpen) {
        object().SetActive(isOpen);
        if (!isOpen) return;
        goContent->SetActive(false);
        goBalanceRoot->SetActive(false);
    }

private:
    void Start() override { UIManager::AddBtnListener(object()); }
};

}  // namespace rewards
