#include "game/props/PropEarnings.h"

#include <fmt/core.h>

#include "game/flow/GameSave.h"
#include "game/props/PropCtr.h"

namespace game {
namespace {

constexpr std::string_view kProps = "props ";

}  // namespace

std::string PropEarnings::Of(E_PropType type) {
    return fmt::format("{}{}", kProps, static_cast<int>(type));
}

void PropEarnings::Pay(const std::string& earning) {
    AdEarnings::Pay(earning);
    for (const E_PropType type : {E_PropType::Eliminate, E_PropType::RainBall, E_PropType::BombBall}) {
        if (earning == Of(type)) GameSave::Instance().PropDirty(type, PropCtr::adv_addpropnum, true);
    }
    // The main screen, which saves the game as it goes, may have closed for the result of a game.
    GameSave::Instance().CheckSave();
}

}  // namespace game
