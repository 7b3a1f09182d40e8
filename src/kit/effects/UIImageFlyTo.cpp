/*
 * Takes images from a pool one by one, sends each to the target and puts it back on arrival.
 */
#include "kit/effects/UIImageFlyTo.h"

#include "engine/tween/ObjectTweens.h"

namespace kit {

void UIImageFlyTo::Emit(Vector3 startPos, Vector3 endPos, int count, float duration, EmitCallback callback) {
    if (!live()) return;
    onParticleEmit = std::move(callback);
    EmitAgain(startPos, endPos, count, duration);
}

Task<> UIImageFlyTo::FlyToDelay(int count, float seconds) {
    if (seconds == 0) seconds = duration;
    if (count == 0) count = emitCount;
    // The pool is checked anew on each round, as it may vanish during the wait below.
    for (int i = 0; i < count && bhvEasyPool && bhvEasyPool->cloneObject; ++i) {
        const Ref<Object> image = bhvEasyPool->Get();
        image->SetPosition(startPosition);
        // A copy, for the callback may emit again and so replace itself.
        if (const EmitCallback hook = onParticleEmit) hook(*image, i, count);
        if (!image) continue;

        const Vector3 ownScale = image->localScale();
        image->SetLocalScale(0);
        image->MakeLastSibling();
        if (emitTime > 0) co_await Seconds(emitTime);
        // The image may be gone after the wait. The shares of 10 images run from 0 to 0.9, so on a
        // full ring the last does not share the first one's angle.
        if (image) Send(*image, ownScale, static_cast<float>(i) / static_cast<float>(count), seconds);
    }
}

void UIImageFlyTo::Send(Object& image, Vector3 ownScale, float share, float seconds) const {
    Launch(image, ownScale, share, seconds).Id(image).OnComplete([image = Ref(image), ownScale, pool = bhvEasyPool] {
        KillTweens(image);
        // The shrink left it at 0, and the next flight reads its own scale from the image.
        image->SetLocalScale(ownScale);
        if (pool) pool->Put(image);
    });
}

}  // namespace kit
