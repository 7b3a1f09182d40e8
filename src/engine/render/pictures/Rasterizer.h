#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/pictures/Atlas.h"

namespace engine {

/// Turns the atlas's pictures into texels on threads of its own: each once, unless it is hurried again after it was
/// taken, as for a sheet made anew. The atlas must keep its layout while this lives.
class Rasterizer {
public:
    /// A picture's whole cell at every level of the mipmap.
    struct Result {
        int index = 0;
        std::array<Bitmap, Atlas::kLevels> levels;
        /// `Atlas::Covering`, with `round` unless that comes after, found here rather than on the thread that draws.
        Atlas::Coverage coverage;
    };

    /// Whether a picture's `Atlas::Coverage::round` comes with it, or, for a hurried one, after it (`PollRound`).
    /// Finding it takes longer than drawing the picture, and only tells which tiles a turn leaves as they were: a
    /// window's first picture need not wait for it. With `After`, each picture's is found once.
    enum class Rounds { WithPicture, After };
    struct Round {
        int index = 0;
        Atlas::Coverage::Round round;
    };

    /// Work ahead of use pauses while finished pictures of more than this many texels wait to be taken, which bounds
    /// their memory. A hurried picture is made in any case. About what a frame takes in: more would only wait longer,
    /// and it would raise the memory's peak while the atlas is filled.
    static constexpr std::size_t kWaitingTexels = 1 << 18;

    explicit Rasterizer(const Atlas& atlas, std::size_t waitingTexels = kWaitingTexels,
                        Rounds rounds = Rounds::WithPicture);
    ~Rasterizer();

    /// Makes a picture before all others, unless it is being made or waits to be taken.
    void Hurry(int index);
    /// Makes all the others too, ahead of their use.
    void MakeAll();
    /// Makes these too, ahead of their use, again if they have been taken.
    void MakeAhead(std::span<const int> indices);
    /// A finished picture, if there is one.
    std::optional<Result> Poll();
    /// Some finished picture; the caller lends a hand meanwhile. A hurried one must still be outstanding.
    Result Wait();
    /// The round kinds of a hurried picture, if they have been found since it was: with `Rounds::After`, after the
    /// other hurried pictures and before those made ahead, which bring their own.
    std::optional<Round> PollRound();

private:
    struct Job {
        int index = 0;
        bool urgent = false;
        /// For the picture's round kinds alone.
        bool roundOnly = false;
    };

    void Work();
    /// Releases the lock while it draws.
    void DoNextJob(std::unique_lock<std::mutex>& lock);
    bool HasUrgentJob() const { return !jobs_.empty() && jobs_.front().urgent; }
    bool MayWorkAhead() const { return !jobs_.empty() && waitingTexels_ < maxWaitingTexels_; }
    Result TakeResult();

    enum class State : std::uint8_t { Untouched, Asked, Begun, Taken };

    const Atlas& atlas_;
    const std::size_t maxWaitingTexels_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    /// Only an asked picture is made; the others' jobs are skipped.
    std::vector<State> states_;
    std::deque<Result> results_;
    const Rounds rounds_;
    /// By picture, whether its round kinds have been asked for.
    std::vector<bool> roundAsked_;
    std::deque<Round> roundsFound_;
    /// Of the largest levels in `results_`.
    std::size_t waitingTexels_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
