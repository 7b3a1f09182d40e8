#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace engine {
class Text;
}

namespace game {

/// A line of text that rises and fades. Its object has a canvas group.
class MsgTip : public Behaviour<MsgTip> {
public:
    /// Its object has a size fitter.
    Ref<Text> txtInfo;

    /// In the end the tip goes back to its pool or, without `putPool`, hides; such a tip shows one message at a time.
    void Msg(const std::string& msg, bool putPool);

private:
    void Write(const std::string& msg) const;
    void End(bool putPool);

    bool isShow = false;
};

}  // namespace game
