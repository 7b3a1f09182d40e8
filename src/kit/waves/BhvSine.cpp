/*
 * Turns the wave handed over by `SineBase` into movement. `BhvSine` looks its channel up in a
 * table, takes that channel's value as the centre and writes centre plus wave, while
 * `BhvSineRotate` turns a saved rotation. `BhvSineGroup` moves nothing itself, but sets up its
 * object's children with shifted phases.
 */
#include "kit/waves/BhvSine.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"

namespace kit {
namespace {

using Movement = BhvSine::Movement;

/// One number of an object's local place.
struct Channel {
    Vector3 (Object::*get)() const;
    void (Object::*set)(Vector3);
    int axis;
    /// The wave's centre goes along with what others do to the object.
    bool tracked;

    float Read(const Object& object) const { return (object.*get)()[axis]; }
    void Write(Object& object, float value) const {
        Vector3 all = (object.*get)();
        all[axis] = value;
        (object.*set)(all);
    }
};

constexpr Channel Position(int axis) {
    return {&Object::localPosition, &Object::SetLocalPosition, axis, true};
}
constexpr Channel Size(int axis) {
    return {&Object::localScale, &Object::SetLocalScale, axis, false};
}
constexpr Channel Angle(int axis) {
    return {&Object::localEulerAngles, &Object::SetLocalEulerAngles, axis, true};
}

/// In the order of `Movement`.
constexpr Channel kChannels[] = {Position(0), Position(1), Position(2), Size(0),  Size(0),
                                 Size(1),     Size(2),     Angle(0),    Angle(1), Angle(2)};

/// Null for a movement that moves nothing.
const Channel* ChannelOf(Movement movement) {
    // The table needs a row for each movement before `value`, whose index 10 falls past its end.
    const auto index = static_cast<std::size_t>(movement);
    return index < std::size(kChannels) ? &kChannels[index] : nullptr;
}

/// Beyond 90 degrees either way, an angle about x would read back as a half turn of the other two.
float FoldPitch(float degrees) {
    // 100 degrees become -80, and 190 become 10.
    const float folded = std::fmod(degrees, 180.0f);
    return std::abs(folded) > 90 ? folded - std::copysign(180.0f, folded) : folded;
}

}  // namespace

void BhvSine::SetMovement(Movement m) {
    movement = m;
    AfterInit();
}

void BhvSine::AfterInit() {
    if (const Channel* channel = ChannelOf(movement)) {
        initialValue = channel->Read(object());
    } else if (movement == Movement::value) {
        initialValue = 0;
    } else {
        Log::Info("Invalid sin movement type");
    }
    lastKnownValue = initialValue;
    lastKnownValue2 = initialValue2;
}

void BhvSine::UpdateFromPhase(float waveValue) {
    const Channel* channel = ChannelOf(movement);
    if (!channel) return;
    // With a centre of 10 and 13 last read, finding 18 now moves the centre to 15.
    if (channel->tracked) initialValue += channel->Read(object()) - lastKnownValue;

    const float shown = initialValue + waveValue;
    if (movement == Movement::scale) {
        // The centre came from x alone, so a scale of (2, 3, 1) and a wave of 0.5 give 2.5
        // throughout.
        object().SetLocalScale(shown);
    } else {
        channel->Write(object(), movement == Movement::eulerX ? FoldPitch(shown) : shown);
    }
    // Read back instead of kept from `shown`: a pitch folded from 100 to -80 would otherwise count
    // as a shift of the centre.
    if (channel->tracked) lastKnownValue = channel->Read(object());
}

void BhvSineRotate::UpdateFromPhase(float waveValue) {
    Vector3 degrees(0);
    degrees[static_cast<int>(rotateAxis)] = waveValue;
    // Starts from the saved rotation, so that successive swings don't add up. Turns by others are
    // written over unless `ResetState` takes them in.
    object().SetLocalRotation(FromEuler(degrees) * _saveRotation);
}

void BhvSineGroup::Init() {
    for (int index = 0; index < object().childCount(); ++index) {
        auto& sine = object().child(index).GetOrAdd<BhvSine>();
        sine.period = period;
        sine.periodOffset = periodOffset + intervalTime * static_cast<float>(index);
        sine.wave = wave;
        sine.movement = movement;
        sine.SetMagnitude(magnitude);
        // Comes last, since it derives phase and magnitude from the settings above. With an offset
        // of 1, an interval of 0.5 and a period of 4, child 2 starts half a cycle in.
        sine.Init();
    }
}

}  // namespace kit
