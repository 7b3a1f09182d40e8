/*
 * Builds tweens that write an object's position, scale or angles. Most public functions pick a
 * vector as a `Property`, a getter and setter bound to one object, and hand it to a shared helper
 * that changes it whole, by one axis, in swings or along a path. `Jump` and the `RotateLocal` with
 * a given start build theirs directly. The closures hold copies of what they use, because they
 * outlive the function that made them.
 */
#include "engine/tween/ObjectTweens.h"

namespace engine {
namespace {

/// One of an object's vectors.
struct Property {
    Vector3 Get() const { return (*object.*getter)(); }
    void Set(Vector3 value) const { (*object.*setter)(value); }

    Ref<Object> object;
    Vector3 (Object::*getter)() const;
    void (Object::*setter)(Vector3);
};

Property Position(Ref<Object> object) {
    return {std::move(object), &Object::position, &Object::SetPosition};
}

Property LocalPosition(Ref<Object> object) {
    return {std::move(object), &Object::localPosition, &Object::SetLocalPosition};
}

Property LocalScale(Ref<Object> object) {
    return {std::move(object), &Object::localScale, &Object::SetLocalScale};
}

Property LocalAngles(Ref<Object> object) {
    return {std::move(object), &Object::localEulerAngles, &Object::SetLocalEulerAngles};
}

Tween Change(const Property& property, Vector3 to, float seconds) {
    const auto get = [property] { return property.Get(); };
    return TweenValue(*property.object, get, [property](Vector3 value) { property.Set(value); }, to, seconds);
}

Tween ChangeAxis(const Property& property, float Vector3::* axis, float to, float seconds) {
    // Reads the vector anew at each step and replaces one component, so that tweens of x and y can
    // run on the same object at once.
    const auto set = [property, axis](float value) {
        Vector3 whole = property.Get();
        whole.*axis = value;
        property.Set(whole);
    };
    return TweenValue(*property.object, [property, axis] { return property.Get().*axis; }, set, to, seconds);
}

/// The share of a punch at the end of its swing number `index`: all of it, then less to either side in turn, then none.
float SwingPeak(int index, int count, float elasticity) {
    // With a count of 4 and an elasticity of 1 the peaks are 0, 1, -0.75, 0.5 and 0.
    if (index == 0 || index >= count) return 0;
    const float strength = 1 - static_cast<float>(index - 1) / static_cast<float>(count);
    return index % 2 == 1 ? strength : -strength * Clamp01(elasticity);
}

Tween Punch(const Property& property, Vector3 punch, float seconds, Swing swing) {
    // Two swings at least, one out and one back: with a count of 1 both peaks would be 0 and
    // nothing would move. A vibrato of 10 over half a second gives 5.
    const int count = std::max(2, static_cast<int>(static_cast<float>(swing.vibrato) * seconds));
    const auto begin = [=](TweenAim /*aim*/) -> TweenPose {
        // The rest value is read when `begin` runs, not when the tween is made. Each step adds to
        // it rather than to the current value, so nothing accumulates and the end is the rest
        // itself.
        return [=, rest = property.Get()](float t) {
            const float swings = t * static_cast<float>(count);
            const int index = static_cast<int>(swings);
            const float from = SwingPeak(index, count, swing.elasticity);
            const float to = SwingPeak(index + 1, count, swing.elasticity);
            property.Set(rest + punch * Lerp(from, to, Eased(Ease::OutQuad, Repeat(swings, 1))));
        };
    };
    // Each swing is eased by itself; easing the whole as well would make the swings uneven in
    // length.
    return MakeTween(*property.object, seconds, begin).Ease(Ease::Linear);
}

Tween Follow(const Property& property, std::vector<Vector3> points, float seconds, PathType type, int resolution) {
    return MakeTween(*property.object, seconds, [=](TweenAim /*aim*/) mutable -> TweenPose {
        constexpr float kSamePlace = 1e-3f;
        const Vector3 start = property.Get();
        // The path starts where the object stands, unless the first point is already within 0.001
        // of it and would be doubled. The test for an empty list must come first, as `front` needs
        // an element.
        if (points.empty() || glm::distance(points.front(), start) > kSamePlace) points.insert(points.begin(), start);
        return [property, path = Path(points, type, resolution)](float t) { property.Set(path.PointAt(t)); };
    });
}

}  // namespace

Tween Move(Ref<Object> object, Vector3 to, float seconds) {
    return Change(Position(std::move(object)), to, seconds);
}

Tween MoveY(Ref<Object> object, float to, float seconds) {
    return ChangeAxis(Position(std::move(object)), &Vector3::y, to, seconds);
}

Tween MoveLocal(Ref<Object> object, Vector3 to, float seconds) {
    return Change(LocalPosition(std::move(object)), to, seconds);
}

Tween MoveLocalX(Ref<Object> object, float to, float seconds) {
    return ChangeAxis(LocalPosition(std::move(object)), &Vector3::x, to, seconds);
}

Tween MoveLocalY(Ref<Object> object, float to, float seconds) {
    return ChangeAxis(LocalPosition(std::move(object)), &Vector3::y, to, seconds);
}

Tween Scale(Ref<Object> object, Vector3 to, float seconds) {
    return Change(LocalScale(std::move(object)), to, seconds);
}

Tween Scale(Ref<Object> object, float to, float seconds) {
    return Scale(std::move(object), Vector3(to), seconds);
}

Tween RotateLocal(Ref<Object> object, Vector3 toDegrees, float seconds) {
    return Change(LocalAngles(std::move(object)), toDegrees, seconds);
}

Tween RotateLocal(Ref<Object> object, Vector3 fromDegrees, Vector3 toDegrees, float seconds) {
    const auto set = [object](Vector3 degrees) { object->SetLocalEulerAngles(degrees); };
    return TweenBetween(*object, fromDegrees, toDegrees, seconds, set);
}

Tween PunchScale(Ref<Object> object, Vector3 punch, float seconds, Swing swing) {
    return Punch(LocalScale(std::move(object)), punch, seconds, swing);
}

Tween PunchRotation(Ref<Object> object, Vector3 degrees, float seconds, Swing swing) {
    return Punch(LocalAngles(std::move(object)), degrees, seconds, swing);
}

Tween Jump(Ref<Object> object, Vector3 to, float height, int jumps, float seconds) {
    return MakeTween(*object, seconds, [=](TweenAim aim) -> TweenPose {
        return [=, ends = aim.Ends(object->position(), to)](float t) {
            // Fewer than one jump counts as one.
            const float inArc = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
            // This parabola is 0 at both ends of an arc and 1 in its middle: with two jumps, t =
            // 0.25 is the top of the first, at the full `height`.
            const Vector3 lift(0, height * 4 * inArc * (1 - inArc), 0);
            object->SetPosition(glm::mix(ends.first, ends.second, t) + lift);
        };
    });
}

Tween MoveAlong(Ref<Object> object, std::vector<Vector3> points, float seconds, PathType type, int resolution) {
    return Follow(Position(std::move(object)), std::move(points), seconds, type, resolution);
}

// The start that `Follow` may put in front is the local position here, so the points must be local
// too.
Tween MoveLocalAlong(Ref<Object> object, std::vector<Vector3> points, float seconds, PathType type, int resolution) {
    return Follow(LocalPosition(std::move(object)), std::move(points), seconds, type, resolution);
}

}  // namespace engine
