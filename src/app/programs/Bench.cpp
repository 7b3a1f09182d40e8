// Frame/N is one whole frame of the game, short of the rasteriser, with N soft balls piled up and kept awake.
// BarePhysics/N is one step of the same pile on the physics library alone.
#include <benchmark/benchmark.h>

#include "app/bench/BareWorld.h"
#include "app/bench/Pile.h"
#include "engine/Loop.h"
#include "engine/physics/Physics.h"
#include "engine/render/Drawing.h"

namespace app {
namespace {

/// Ten seconds of the game, the same for both.
constexpr int kFrames = 600;
/// A copied world finds its contacts and their forces anew.
constexpr int kWarmUpSteps = 30;

void Frame(benchmark::State& state, Driver* game) {
    PileUp(*game, static_cast<int>(state.range()));
    for ([[maybe_unused]] auto frame : state) {
        Loop::Step(Physics::kStepSeconds);
        Drawing::Gather();
    }
}

void BarePhysics(benchmark::State& state, Driver* game) {
    PileUp(*game, static_cast<int>(state.range()));
    BareWorld world;
    for (int step = 0; step < kWarmUpSteps; ++step) world.Step();
    for ([[maybe_unused]] auto step : state) world.Step();
}

}  // namespace
}  // namespace app

int main(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) return EXIT_FAILURE;
    app::Driver game({});
    for (const int balls : {25, 50, 100, 200}) {
        for (const auto& [name, run] : {std::pair("Frame", &app::Frame), std::pair("BarePhysics", &app::BarePhysics)}) {
            benchmark::RegisterBenchmark(name, run, &game)
                ->Arg(balls)
                ->Iterations(app::kFrames)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
