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
    /// How far it rises before it fades.
    static constexpr float kRise = 200;

    /// Its object carries a `ContentSizeFitter`.
    Ref<Text> txtInfo;

    /// Shows `msg`, wrapped if it is long, and destroys the toast two seconds later. Called again, it starts over.
    void Msg(std::string_view msg);

private:
    void LayOut(std::string_view msg) const;
    void RiseAndFade();
};

}  // namespace framework
