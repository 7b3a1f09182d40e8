#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "kit/Floor.h"

namespace kit {

/// Brings its object's children in one after another, and takes them out in reverse. Every entry ends in the poses that
/// the children had when it first met them. Neither way stops tweens that are still running.
class UIGroupAnimate : public Behaviour<UIGroupAnimate> {
public:
    enum class AnimateType { Fade, MoveCenterHorizontal, MoveCenterVertical, Scale, MoveBottomToTop };

    /// A child's rest pose.
    struct CacheState {
        Vector3 localPosition{0};
        Vector3 localAngles{0};
        Vector3 localScale{0};
        float alpha = 0;
    };

    AnimateType animateType = AnimateType::Fade;
    bool isAutoStartAnimate = true;

    // For each way: the seconds of one child's tween (up to 5), its ease, and its strength (up to 2).
    float speedPopIn = 0.5f;
    Ease easePopIn = Ease::OutSine;
    float easeValuePopIn = 1;
    float speedPopOut = 0.5f;
    Ease easePopOut = Ease::OutSine;
    float easeValuePopOut = 1;

    /// Seconds from one child to the next.
    float offsetDelayTime = 0.1f;
    /// Seconds before the first child.
    float delayTime = 0;

    /// Shows the group first, if it is hidden.
    void PopStart();
    /// The children stay active, wherever the exit leaves them.
    void PopEnd();

    // Each works on the children of `transform`. An entry needs their records.
    void AnimateEnter(Ref<Object> transform, AnimateType animateType, Ease ease, float power, float speed, float delay,
                      float offsetDelayTime);
    void AnimateExit(Ref<Object> transform, AnimateType animateType, Ease ease, float power, float speed, float delay,
                     float offsetDelayTime);

    /// Records each child that has no record yet, and hides them all.
    void CacheAllChildrenInfo();
    /// Only the first time for each object.
    void SaveCacheData(const Object& trans);
    /// All zero for an object without a record.
    CacheState GetCacheData(const Object& trans) const;

private:
    void Start() override;

    Transient<std::map<EntityId, CacheState>> _cacheDic;
};

}  // namespace kit
