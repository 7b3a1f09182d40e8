/*
 * Turns calls on handles into changes of a TweenState, which a handle holds only weakly. Setters,
 * Kill and Complete go through With, which passes over a tween that has ended. MakeTween launches
 * a state and then fills it in, and a sequence is a state whose length grows as parts are put into
 * it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {
namespace {

Tween Callback(std::function<void()> action) {
    // A tween of no length and without a pose, whose completion is the action. In a sequence it
    // takes up no time.
    return DelayedCall({}, 0, std::move(action));
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // The lock keeps the state in being while `change` runs, even if a callback started by it
    // drops the last other hold.
    if (const auto state = state_.lock(); state && state->alive()) change(*state);
    return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Ease(std::function<float(float)> curve) const {
    return With([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        // A count of 0 still runs once, since the length takes in at least one run. Any negative
        // count is endless.
        state.loops = count;
        state.loopType = type;
    });
}

Tween Tween::Relative() const {
    return With([](TweenState& state) { state.aim.relative = true; });
}

Tween Tween::Id(TweenId id) const {
    return With([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::OwnedBy(Ref<Entity> owner) const {
    return With([&](TweenState& state) { state.owner = std::move(owner); });
}

Tween Tween::OnStep(std::function<void()> action) const {
    return With([&](TweenState& state) { state.onStep = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

bool Tween::playing() const {
    const auto state = state_.lock();
    return state && state->alive();
}

void Tween::Kill() const {
    With([](TweenState& state) { state.Kill(); });
}

void Tween::Complete() const {
    With([](TweenState& state) { state.Complete(); });
}

Tween::Awaiter Tween::operator co_await() const {
    Awaiter awaiter;
    With([&](TweenState& state) { awaiter.end = state.CompletionTask(); });
    return awaiter;
}

Sequence::Sequence(Ref<Entity> target) : Tween(TweenState::Launch(std::move(target))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The empty interval moves the append mark to the present end, where Join then puts the tween.
    // After 2 seconds of parts, a tween of 1 second starts at 2 and the sequence lasts 3.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    With([&](TweenState& state) { Insert(static_cast<float>(state.lastAppendedAt), tween); });
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    With([&](TweenState& state) {
        // A part that already belongs to a sequence is left there, so that no two time lines
        // advance it.
        if (auto part = tween.state_.lock(); part && !part->sequence()) state.Adopt(atSeconds, std::move(part));
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([&](TweenState& state) {
        // Noted before the length grows, so that a Join after a pause starts with the pause and
        // not after it.
        state.lastAppendedAt = state.seconds;
        state.seconds += std::max(seconds, 0.0f);
    });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    return Append(Callback(std::move(action)));
}

Tween MakeTween(Ref<Entity> target, float seconds, std::function<TweenPose(TweenAim)> begin) {
    const auto state = TweenState::Launch(std::move(target));
    state->seconds = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween DelayedCall(Ref<Entity> target, float seconds, std::function<void()> action) {
    // Without `begin` nothing is posed: the time just passes, and completing runs the action.
    return MakeTween(std::move(target), seconds, nullptr).OnComplete(std::move(action));
}

}  // namespace engine
