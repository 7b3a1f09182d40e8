#pragma once

#include "kit/tabs/UIBaseTab.h"

namespace kit {

/// The row of dots below a page view. Its first child is the model of the others.
class UIPageHandle : public Behaviour<UIPageHandle, UIBaseTab> {
public:
    using UIBaseTab::Init;
    /// Shows `pageMax` dots, adding or hiding some. The lit one is `curIndex`, not `page`.
    void Init(int page, int pageMax);

private:
    void UpdateTabState(Object& dot, bool selected) override;
    void OnButtonDown(int index) override;
};

}  // namespace kit
