#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace engine {
class Text;
}

namespace framework {

/// One toast.
class UIRBMsgTip : public Behaviour<UIRBMsgTip> {
public:
    /// Its object carries a `ContentSizeFitter`.
    Ref<Text> txtInfo;

    /// Shows `msg`, wrapped if it is long, and destroys the toast two seconds later.
    void Msg(std::string_view msg);

private:
    void LayOut(std::string_view msg) const;
    void RiseAndFade();
};

}  // namespace framework
