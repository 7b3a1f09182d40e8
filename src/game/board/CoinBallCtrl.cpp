/*
 * Runs two countdowns, one by time in `Check` and one by `DropBall`, and raises a flag once both
 * have reached zero.
 */
#include "game/board/CoinBallCtrl.h"

#include "ads/facade/GameAd.h"
#include "engine/core/Clock.h"
#include "engine/core/Lasting.h"

namespace game {

CoinBallCtrl& CoinBallCtrl::I() {
    return Lasting<CoinBallCtrl>();
}

void CoinBallCtrl::SetIsGenerateCoinBall(bool generate) {
    _isGenerateCoinBall = generate;
    if (generate) return;
    _timeCount = _timeCountLimit;
    _dropBallNum = _dropBallNumLimit;
}

void CoinBallCtrl::DropBall() {
    if (_dropBallNum > 0) --_dropBallNum;
}

void CoinBallCtrl::Check() {
    // Once raised, the flag stays up and the clock rests until `SetIsGenerateCoinBall(false)`
    // restarts both counts.
    if (!GameAd::EarningSwitch() || _isGenerateCoinBall) return;
    if (_timeCount > 0) _timeCount -= Clock::delta();
    _isGenerateCoinBall = _timeCount <= 0 && _dropBallNum <= 0;
}

}  // namespace game
