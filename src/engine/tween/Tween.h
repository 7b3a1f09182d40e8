#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Task.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenState;

/// What tweens are found by: a text, an object or a component. It matches a tween's id, and its target too.
class TweenId {
public:
    TweenId(std::string text) : key_(std::move(text)) {}
    TweenId(const char* text) : key_(std::string(text)) {}
    TweenId(const Entity& entity) : key_(entity.id()) {}
    template <class T>
    TweenId(const Ref<T>& entity) : key_(entity.id()) {}

    bool operator==(const TweenId&) const = default;

private:
    std::variant<EntityId, std::string> key_;
};

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a change that runs by itself over game time, from the next tween step on. It runs on when the handle is
/// dropped or its target is hidden, and is killed when its target or its owner is destroyed. A handle to a tween that
/// has ended does nothing, and a clone's copy of a handle is empty. A callback may kill or destroy anything.
///
/// Awaiting a tween resumes when it completes; if it is killed, the awaiting task ends with it.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
    Tween(const Tween& other) : state_(EntityTable::cloning() ? std::weak_ptr<TweenState>() : other.state_) {}
    Tween& operator=(const Tween&) = default;

    /// A sequence has no ease of its own.
    Tween Ease(engine::Ease ease) const;
    /// `curve` maps the share of the time to the share of the way.
    Tween Ease(std::function<float(float)> curve) const;
    /// Waits before the first run. The start value is read when the wait is over.
    Tween Delay(float seconds) const;
    /// Runs `count` times in all, or `kForever`.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is added to the start value.
    Tween Relative() const;
    Tween Id(TweenId id) const;
    /// Lets the tween die with `owner` too, so that its callbacks may capture the owner's `this`.
    Tween OwnedBy(Ref<Entity> owner) const;

    /// After each step, the last one included.
    Tween OnStep(std::function<void()> action) const;
    /// Not for a tween that is killed.
    Tween OnComplete(std::function<void()> action) const;

    /// Neither completed nor killed; its delay counts.
    bool playing() const;
    /// Stops it where it is.
    void Kill() const;
    /// Takes it to its end now, callbacks and all. An endless tween goes on.
    void Complete() const;

    struct Awaiter {
        bool await_ready() const { return !end.running(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) const {
            end.await_suspend(waiter);
        }
        void await_resume() const {}

        Task<> end;
    };
    Awaiter operator co_await() const;

protected:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state_;

    friend class Sequence;
};

/// Tweens, pauses and callbacks on one time line. A tween that is put into a sequence belongs to it from then on: give
/// it its settings first, and find or kill only the sequence. The sequence dies with the target of any of its tweens.
class Sequence : public Tween {
public:
    /// Starts an empty sequence, to be filled at once. `target` is what its callbacks rely on, if anything.
    explicit Sequence(Ref<Entity> target = {});

    Sequence Append(const Tween& tween) const;
    /// Starts `tween` together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
};

/// How a tween's end value is meant: see `Tween::Relative`.
struct TweenAim {
    bool relative = false;

    /// The values at the start and at the end.
    template <class T>
    std::pair<T, T> Ends(const T& present, const T& given) const {
        return {present, relative ? present + given : given};
    }
};

/// Shows the state at an eased share of the way, which may leave 0..1.
using TweenPose = std::function<void(float)>;

/// The most general tween. `begin` is called once, when its time has come, to read where things start.
/// `target` may be empty; otherwise neither function is called after it has been destroyed.
Tween MakeTween(Ref<Entity> target, float seconds, std::function<TweenPose(TweenAim)> begin);

/// Takes a number, a vector or a colour from what `get()` gives to `to`, through `set(value)`.
template <class T, class Get, class Set>
Tween TweenValue(Ref<Entity> target, Get get, Set set, T to, float seconds) {
    return MakeTween(std::move(target), seconds,
                     [get = std::move(get), set = std::move(set), to](TweenAim aim) -> TweenPose {
                         return [set, ends = aim.Ends<T>(get(), to)](float t) {
                             set(t == 1 ? ends.second : ends.first + (ends.second - ends.first) * t);
                         };
                     });
}

/// The same between two given values.
template <class T, class Set>
Tween TweenBetween(Ref<Entity> target, T from, T to, float seconds, Set set) {
    return TweenValue(std::move(target), [from] { return from; }, std::move(set), to, seconds);
}

/// The same for a field of a component: `TweenField(group, &CanvasGroup::alpha, 0.0f, seconds)`.
template <class Target, class Owner, class T>
Tween TweenField(Ref<Target> target, T Owner::* field, std::type_identity_t<T> to, float seconds) {
    const auto get = [target, field] { return (*target).*field; };
    const auto set = [target, field](const T& value) { (*target).*field = value; };
    return TweenValue(*target, get, set, to, seconds);
}

/// Runs `action` after `seconds`, unless `target` is destroyed or the tween is killed first.
Tween DelayedCall(Ref<Entity> target, float seconds, std::function<void()> action);

void KillTweens(const TweenId& id);
void CompleteTweens(const TweenId& id);
bool IsTweening(const TweenId& id);

/// All tweens, as the frame loop and the tests see them.
class Tweens {
public:
    /// Advances each by the frame's time, oldest first. One that is made meanwhile waits for the next step.
    static void Step();
    static void KillAll();
    /// A sequence counts as one.
    static int count();
};

}  // namespace engine
