/*
 * Runs an endless routine that, once per `displayTime`, tweens the next line to the middle and the
 * former one to `height`, placing the others below.
 */
#include "kit/texts/UIHorseRaceLamp.h"

#include "engine/tween/ObjectTweens.h"

namespace kit {

void UIHorseRaceLamp::ResetState() {
    for (int i = 0; i < object().childCount(); ++i) {
        object().child(i).SetLocalPosition({0, height * static_cast<float>(i), 0});
    }
}

Task<> UIHorseRaceLamp::RunRace() {
    for (;; ++index) {
        Slide();
        co_await Seconds(displayTime);
    }
}

void UIHorseRaceLamp::Slide() {
    // A slide that outlasts its step would pull a waiting line back up.
    KillTweens(*this);
    const int count = object().childCount();
    for (int i = 0; i < count; ++i) {
        Object& line = object().child(i);
        // With three children, step 4 brings in child 1 and sends off child 0. At step 0 the
        // leaver's remainder is -1, so none leaves.
        if (i == index % count) {
            MoveLocal(line, Vector3(0), transitionTime).Id(*this);
        } else if (i == (index - 1) % count) {
            MoveLocal(line, {0, height, 0}, transitionTime).Id(*this);
        } else {
            line.SetLocalPosition({0, -height, 0});
        }
    }
}

}  // namespace kit
