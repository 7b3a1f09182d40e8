/*
 * Runs a fixed list of named legs against the game. Each leg's script is cut at its semicolons and
 * handed to `Playtest::Run` one command at a time, and the callback hears of a leg once all its
 * rounds are through. The legs build on each other, so they work only in this order.
 */
#include "app/bench/Tour.h"

#include <sstream>

namespace app {
namespace {

struct Leg {
    const char* name;
    /// Commands of `playtest`, with semicolons between them.
    const char* script;
    // A leg with several rounds repeats its whole script, yet is reported once.
    int rounds = 1;
};

// `settings` leaves open the dropdown from which `language` picks, so moving or dropping a leg can
// strand the next. Where a script spans several literals, each piece but the last must end in a
// semicolon, or two commands would run together.
constexpr Leg kLegs[] = {
    {"loader", "until UIGameMain; wait 1"},
    {"settings", "tap btnSet; wait 0.5; tap dropdown; wait 0.3"},
    {"language", "tap dropdown/Item1; wait 0.3; tap closeBtn; wait 0.5"},
    {"referral", "tap btnMoreGame; until UIPopProductReferral; wait 1; tap UIPopProductReferral/btnClose; wait 0.5"},
    {"secondBalance", "tap FRBInfoRoot/btnWithdraw; wait 0.5; tap UIFRBWithdraw/btnClose; wait 0.5"},
    {"redBag",
     "wait 2; tap box; until StandInAd; wait 5.5; tap StandInAd/btnClose; until UIRBGainRedBag; until closeBtn;"
     "tap closeBtn; wait 3",
     6},
    {"cashOut", "tap RpInfoRoot/btnWithdraw; until goCur; wait 0.5; tap goCur"},
    {"form",
     "tap withdrawBtn; until UIRBWithdraw; wait 0.5; tap accountNo; type 11987650001; tap fullName;"
     "type Zuleica Quintanilha; tap documentId; type 70431258899"},
    {"success", "tap btnSend; until UIWithdrawSuccess; wait 0.5; tap UIWithdrawSuccess/btnClose; wait 0.5"},
    {"records", "tap BtnRecord; until UIWithdrawRecord; wait 0.5; tap UIWithdrawRecord/btnClose; wait 0.5"},
    {"regions",
     "tap btnSwitch; until UISwitchRegin; wait 0.5; tap UISwitchRegin/btnClose; wait 0.5;"
     "tap BtnClose; wait 0.5"},
    {"play", "play 150"},
    {"props",
     "props 1; tap prop_bombBall; wait 0.5; play 4; tap prop_rainBall; wait 0.5; play 4;"
     "tap prop_eliminate; play 4"},
    {"gameOver", "play 600; until UIGameOver"},
    {"replay", "wait 1; tap btnReplay; play 2"},
};

}  // namespace

void TakeTour(Playtest& game, const std::function<void(const char* leg)>& legDone) {
    for (const Leg& leg : kLegs) {
        for (int round = 0; round < leg.rounds; ++round) {
            std::istringstream script(leg.script);
            // The blank after a semicolon stays, so `Run` is given " wait 1" with its leading
            // space.
            for (std::string command; std::getline(script, command, ';');) game.Run(command);
        }
        // An exception from `Run` passes this by, so a leg that breaks off is not reported.
        legDone(leg.name);
    }
}

}  // namespace app
