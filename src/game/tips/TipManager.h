#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/Floor.h"

namespace game {

/// Shows the points that float up from a ball, below its own object, and one-line messages.
class TipManager : public Behaviour<TipManager> {
public:
    static inline Ref<TipManager> I;

    /// The template of a score tip, with a text on or below it.
    Ref<Object> trsMsgItem;

    /// `pos` is a point of the screen.
    void ShowScore(const std::string& score, Vector3 pos) const;
    void ShowMsg(const std::string& msg) const;

private:
    void Wake() override { I = this; }
};

}  // namespace game
