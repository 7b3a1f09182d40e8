#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/Floor.h"

namespace game {

class FruitBall;

/// What the props do on the board.
class GameWorldCtr : public Behaviour<GameWorldCtr> {
public:
    /// One effect on its way to the ball that it eliminates, which it follows wherever that rolls.
    struct EliminateEff {
        /// The entry itself, by which it leaves `EliminateEffs`.
        const EliminateEff* eliminat = this;
        Ref<FruitBall> fruitBall;
        Ref<Object> eliminateEffect;
        /// In world units a second.
        float speed = 35;

        /// One frame of the flight.
        void Advance();
        /// Ends the flight; the last one to end allows the next eliminate.
        void CheckEliminatePropEnd() const;

    private:
        /// True on arrival.
        bool Approach();

        Vector3 moveDirection;
    };

    static inline Ref<GameWorldCtr> I;
    /// Oldest first. A new game leaves them be: they end by themselves once their balls are gone.
    static inline std::vector<std::shared_ptr<EliminateEff>> EliminateEffs;
    /// No eliminate is in flight.
    static inline bool EliminatePropEnd = true;

    Ref<Object> trsFruitRoot;
    /// Eliminate effects start where this part of the UI is seen.
    Ref<Object> trsEliminateBtn;

    /// The bomb ball `fruitBall_1` takes `fruitBall_2` along, and sends an effect after every other ball of its level.
    void Bomb(FruitBall& fruitBall_1, FruitBall& fruitBall_2) const;
    /// The rain ball `fruitBall_1` raises `fruitBall_2` by one level.
    void Rain(FruitBall& fruitBall_1, FruitBall& fruitBall_2, Vector3 targetPos) const;
    /// Sends an effect after every ball of the three lowest levels, unless the last eliminate is still in flight.
    void Eliminate() const;
    bool CanUseEliminate() const { return !GetAllFruitsShapeList().empty(); }
    /// The levels of the numbered balls on the board, each once, lowest first.
    std::vector<int> GetAllFruitsShapeList() const;
    void AddEliminateEff(FruitBall& fruitBall) const;

private:
    void Wake() override { I = this; }
    void OnFrame() override;
};

}  // namespace game
