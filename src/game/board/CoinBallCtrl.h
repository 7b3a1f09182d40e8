#pragma once

#include "game/Floor.h"

namespace game {

/// Spaces the coin balls out: both some time on the main screen and some drops must pass before the next may come.
/// A new game does not reset it.
class CoinBallCtrl {
public:
    static CoinBallCtrl& I();

    /// A coin ball may enter the queue.
    bool isGenerateCoinBall() const { return _isGenerateCoinBall; }
    /// False also starts the wait afresh.
    void SetIsGenerateCoinBall(bool generate);
    void DropBall();
    /// One frame of waiting. Time passes only while the earning switch is on.
    void Check();

private:
    static constexpr float _timeCountLimit = 10;
    static constexpr int _dropBallNumLimit = 3;

    float _timeCount = _timeCountLimit;
    int _dropBallNum = _dropBallNumLimit;
    bool _isGenerateCoinBall = false;
};

}  // namespace game
