// Tour is the dearest frame of each leg of a first game, in milliseconds, and the most draw calls of any frame, as the
// painter would draw it.
// Resting is a frame of the whole game with a pile asleep, and counts those of them that allocate: none should, not
// even those in which the treasure box sets out on a flight, or the preference store syncs the last write to disk.
// Frame/N is one whole frame of the game, short of the rasteriser, with N soft balls piled up and kept awake.
// BarePhysics/N is one step of the same pile on the physics library alone: the game's own world, with nothing of the
// engine's work around the step. FreshPhysics/N steps a copy of that pile in a world of its own, whose memory is laid
// out afresh: what it saves over BarePhysics is what a world that has lived through games loses to scattered memory.
#include <benchmark/benchmark.h>

#include "app/bench/BareWorld.h"
#include "app/bench/FrameMeter.h"
#include "app/bench/Pile.h"
#include "app/bench/Tour.h"
#include "engine/Loop.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Drawing.h"
#include "engine/store/Preferences.h"

namespace app {
namespace {

/// Ten seconds of the game, the same for both.
constexpr int kFrames = 600;
/// Each world settles by itself: a copy of a settled one would have its contacts in a tidier order than any game has.
constexpr int kSettlingFrames = 300;
constexpr int kRestingBalls = 25;

template <class Step>
void SettleAndMeasure(benchmark::State& state, Step step) {
    for (int frame = 0; frame < kSettlingFrames; ++frame) step();
    for ([[maybe_unused]] auto frame : state) step();
}

void Tour(benchmark::State& state, Playtest* game) {
    FrameMeter meter(game->driver(), true);
    for ([[maybe_unused]] auto once : state) {
        TakeTour(*game, [&](const char* leg) { state.counters[leg] = meter.TakeWorstMilliseconds(); });
    }
    state.counters["drawCalls"] = meter.mostDrawCalls();
}

void Resting(benchmark::State& state, Driver* game) {
    PileUp(*game, kRestingBalls);
    FrameMeter meter(*game);
    LetPileSleep(*game);
    // The store syncs a write to disk a few seconds of the game's clock later, when a game at rest shows the board: the
    // sync of this last write falls among the ten seconds of frames.
    Preferences::SetInt("bench.rested", Preferences::GetInt("bench.rested") + 1);
    meter.TakeAllocatingFrames();
    for ([[maybe_unused]] auto frame : state) game->Step();
    state.counters["allocatingFrames"] = meter.TakeAllocatingFrames();
}

void Frame(benchmark::State& state, Driver* game) {
    PileUp(*game, static_cast<int>(state.range()));
    SettleAndMeasure(state, [] {
        Loop::Step(Physics::kStepSeconds);
        Drawing::Gather();
    });
    if (CountSoftBalls() != state.range()) state.SkipWithError("the pile did not stay");
}

void BarePhysics(benchmark::State& state, Driver* game) {
    PileUp(*game, static_cast<int>(state.range()));
    // The engine's objects fall behind their bodies meanwhile; the next pile begins a new game.
    SettleAndMeasure(state, [] { PhysicsWorld::Get().StepBare(); });
}

void FreshPhysics(benchmark::State& state, Driver* game) {
    PileUp(*game, static_cast<int>(state.range()));
    BareWorld world;
    SettleAndMeasure(state, [&] { world.Step(); });
}

}  // namespace
}  // namespace app

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): the library keeps what is registered with it
int main(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) return EXIT_FAILURE;
    app::Playtest playtest({});
    app::Driver& game = playtest.driver();
    // First, while everything has yet to happen for the first time.
    benchmark::RegisterBenchmark("Tour", app::Tour, &playtest)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("Resting", app::Resting, &game)
        ->Iterations(app::kFrames)
        ->Unit(benchmark::kMicrosecond);
    for (const int balls : {25, 50, 100, 200}) {
        for (const auto& [name, run] : {std::pair("Frame", &app::Frame), std::pair("BarePhysics", &app::BarePhysics),
                                        std::pair("FreshPhysics", &app::FreshPhysics)}) {
            benchmark::RegisterBenchmark(name, run, &game)
                ->Arg(balls)
                ->Iterations(app::kFrames)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
