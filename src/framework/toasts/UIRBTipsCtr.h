#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace framework {

/// Shows toasts: one-line messages that rise, fade and go by themselves.
class UIRBTipsCtr : public Behaviour<UIRBTipsCtr> {
public:
    static inline Ref<UIRBTipsCtr> I;

    /// Toasts start at its middle.
    Ref<Object> trsRoot;
    /// The template, which carries a `UIRBMsgTip`.
    Ref<Object> goMsgTip;

    /// Each call makes a toast of its own.
    void ShowMsg(std::string_view msg);

private:
    void Wake() override { I = self(); }
};

}  // namespace framework
