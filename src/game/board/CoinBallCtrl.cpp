#include "game/board/CoinBallCtrl.h"

#include "engine/core/Clock.h"
#include "engine/core/Lasting.h"
#include "server/account/DNDataManager.h"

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
    if (!DNDataManager::Instance().IsEarningOn() || _isGenerateCoinBall) return;
    if (_timeCount > 0) _timeCount -= Clock::delta();
    _isGenerateCoinBall = _timeCount <= 0 && _dropBallNum <= 0;
}

}  // namespace game
