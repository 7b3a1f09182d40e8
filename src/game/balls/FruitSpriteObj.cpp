#include "game/balls/FruitSpriteObj.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "game/balls/FruitBall.h"

namespace game {

void FruitSpriteObj::Attach(Ref<FruitBall> ball) {
    fruitBall = std::move(ball);
    if (!fruitBall) return;
    ballSprite->sprite = fruitBall->fruitSprite;
    FruitBall::WriteNumber(*numText, fruitBall->shape, fruitBall->numTextOutLineColor);
    numText->object().SetActive(!fruitBall->IsOtherBall());
    colliderCircle->SetRadius(fruitBall->colliderCircle->radius());
    body2d->SetMass(fruitBall->body2d->mass());
}

void FruitSpriteObj::TweenEnd() const {
    colliderCircle->SetEnabled(false);
}

bool FruitSpriteObj::HandOver() const {
    if (!fruitBall) return false;
    TweenEnd();
    fruitBall->object().SetPosition(object().position());
    fruitBall->object().SetActive(true);
    return true;
}

}  // namespace game
