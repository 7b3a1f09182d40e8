/*
 * Turns a request for a prop into its effect on the board and charges for it afterwards. UseProp
 * records the kind and HandleAd tries the effect; a refusal comes back as false and leaves the
 * count alone.
 */
#include "game/props/PropCtr.h"

#include "framework/audio/AudioManager.h"
#include "game/balls/FruitBall.h"
#include "game/board/LevelManager.h"
#include "game/flow/GameSave.h"
#include "game/props/GameWorldCtr.h"

namespace game {
namespace {

bool PutInHand(int shape, const char* sound) {
    // Asked before the sound and the new ball, so a refusal has no side effects.
    if (!LevelManager::Instance->CanUseProp()) return false;
    AudioManager::Instance().Play(sound);
    LevelManager::Instance->CreateOtherBall(shape);
    return true;
}

bool Eliminate() {
    // GameWorldCtr::Eliminate reports nothing back, so both conditions are tested here; otherwise
    // a prop would be charged for an eliminate that launches no flight.
    if (!GameWorldCtr::EliminatePropEnd || !GameWorldCtr::I->CanUseEliminate()) return false;
    AudioManager::Instance().Play(E_AudioType::Prop_eliminate);
    GameWorldCtr::I->Eliminate();
    return true;
}

bool TakeEffect(E_PropType type) {
    switch (type) {
        case E_PropType::Eliminate:
            return Eliminate();
        case E_PropType::RainBall:
            return PutInHand(FruitBall::RainBallIndex, E_AudioType::Prop_rainball);
        case E_PropType::BombBall:
            return PutInHand(FruitBall::BombBallIndex, E_AudioType::Prop_bombball);
        default:
            return false;
    }
}

}  // namespace

void PropCtr::UseProp(E_PropType e_PropType) {
    curPropType = e_PropType;
    HandleAd();
}

void PropCtr::HandleAd() const {
    if (TakeEffect(curPropType)) GameSave::Instance().PropDirty(curPropType, -1, true);
}

}  // namespace game
