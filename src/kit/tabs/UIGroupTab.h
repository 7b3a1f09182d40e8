#pragma once

#include "kit/tabs/UIBaseTab.h"

namespace kit {

/// A tab group whose owner says how a tab looks. It calls `Init` itself when it starts.
class UIGroupTab : public Behaviour<UIGroupTab, UIBaseTab> {
public:
    std::function<void(Object& cell, bool isSelected)> onRefreshCell;

    /// For every button on and below its object, hidden ones too.
    void SetInteractable(bool interactable);

private:
    void Start() override { Init(); }
    void UpdateTabState(Object& child, bool isSelected) override;
};

}  // namespace kit
