/*
 * Plays particle effects over simulated time and checks how many particles live, when an effect
 * counts as finished, and where its quads are drawn. AddBurst sets up the short burst that the
 * tests start from and then adjust. Counts are read from the system, while places and sizes are
 * read from the gathered drawing through FirstParticle.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UIParticle.h"
#include "engine/render/Batcher.h"
#include "engine/render/Drawing.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Pictures.h"
#include "tests/engine/support/Touches.h"

namespace engine {
namespace {

using test::RunFrames;
using test::RunSeconds;

struct StopCounter : Behaviour<StopCounter> {
    // Adds 1 for the stopped message and 0 for another. The running total is also the result, so
    // it is true from the first stop on.
    bool OnMessage(const Message& message) override { return stops += message.name == ParticleSystem::kStoppedMessage; }
    int stops = 0;
};

ParticleSystem& AddBurst(Object& object, int count, float lifetime) {
    ParticleSystem& system = object.Add<ParticleSystem>();
    system.duration = 0.1f;
    system.bursts = {{0, count}};
    system.startLifetime = lifetime;
    return system;
}

/// Of the first particle that is drawn, in pixels.
Rect FirstParticle() {
    // Corners 0 and 2 lie opposite each other in a quad. With nothing drawn, the result is an
    // empty Rect.
    const auto corners = Drawing::Gather().corners();
    return corners.empty() ? Rect{} : Rect::Between(corners[0].position, corners[2].position);
}

TEST(Particles, CallBackOnceWhenTheLastOfTheWholeEffectHasDied) {
    Object& effect = Object::Create("effect");
    const StopCounter& counter = effect.Add<StopCounter>();
    ParticleSystem& system = AddBurst(effect, 5, 0.2f);
    system.stopAction = StopAction::Callback;
    AddBurst(effect.AddChild("embers"), 1, 1);
    Random::Seed(7);

    // The effect's own particles are gone after 0.2 s, but the ember lives for 1 s and holds the
    // callback back.
    RunSeconds(0.9);
    EXPECT_EQ(counter.stops, 0);
    RunSeconds(1);
    EXPECT_EQ(counter.stops, 1);
    // The effect drew nothing from the shared source: its next number is still the first that seed
    // 7 gives.
    EXPECT_EQ(Random::source().Next(), RandomSource(7).Next());

    // As a pool hands it out again.
    effect.SetActive(false);
    effect.SetActive(true);
    system.Play();
    RunFrames();
    EXPECT_EQ(system.particleCount(), 5);
    system.stopAction = StopAction::Destroy;
    const Ref<Object> handle = effect;
    RunSeconds(1.1);
    EXPECT_FALSE(handle);
}

TEST(Particles, EmitByCycleTimeAndDistanceUntilStopped) {
    Object& object = Object::Create("fountain");
    ParticleSystem& system = AddBurst(object, 100, 60);
    system.looping = true;
    system.duration = 1;
    system.maxParticles = 400;
    system.rateOverTime = 10;
    system.rateOverDistance = 5;
    // Bursts at 0 s and 1 s give 200, and 10 a second for 1.55 s gives 15 more. The half particle
    // left over leaves room for a few frames below.
    RunSeconds(1.55);
    EXPECT_EQ(system.particleCount(), 215);

    // 4 units at 5 particles each add 20.
    object.SetPosition({4, 0, 0});
    RunFrames();
    EXPECT_EQ(system.particleCount(), 235);
    system.emissionEnabled = false;
    RunSeconds(1);
    EXPECT_EQ(system.particleCount(), 235);
    system.emissionEnabled = true;
    // Three more bursts would pass the limit, so the count stops at maxParticles.
    RunSeconds(3);
    EXPECT_EQ(system.particleCount(), 400);

    // Stop ends emission only; the particles last 60 s and would keep the system playing, hence
    // Clear.
    system.Stop();
    EXPECT_TRUE(system.playing());
    system.Clear();
    RunSeconds(2);
    EXPECT_FALSE(system.playing());
}

TEST(Particles, ScaleWithTheirObjectAndFollowItOnlyInLocalSpace) {
    test::AddPixelCamera();
    for (const auto space : {ParticleSystem::Space::Local, ParticleSystem::Space::World}) {
        Object& object = Object::Create("effect");
        ParticleSystem& system = AddBurst(object, 1, 2);
        system.space = space;
        system.arc = 0;
        system.sizeOverLifetime = Ramp<float>::Between(1, 0);
        object.SetLocalScale(2);
        RunFrames(61);
        object.SetPosition({3, 0, 0});

        // Moved after emission, the object takes the particle along to 3 units, or 300 pixels, in
        // local space only.
        EXPECT_NEAR(FirstParticle().center().x, space == ParticleSystem::Space::Local ? 300 : 0, 0.1);
        EXPECT_NEAR(FirstParticle().center().y, 200, 0.1);
        // Half its life is over: size 0.5, times scale 2, times 100 pixels a unit.
        EXPECT_NEAR(FirstParticle().size.x, 100, 0.1);
        object.DestroyNow();
    }
}

TEST(Particles, InTheUiAreDrawnOnceByTheCanvasAndPlayOnceShown) {
    test::AddPixelCamera();
    Object& effect = test::MakeCanvas().AddChild("effect");
    UIParticle& graphic = effect.Add<UIParticle>();
    ParticleSystem& system = AddBurst(effect.AddChild("sparks"), 1, 1);
    system.playOnWake = false;
    system.startSize = 40;
    effect.SetActive(false);
    // Asked for while hidden, the play has to wait until the effect is shown; playOnWake is off,
    // so nothing else starts it.
    graphic.Play();
    effect.SetActive(true);
    RunFrames();

    // Four corners are one quad; drawn by the system as well as the canvas, there would be eight.
    EXPECT_EQ(Drawing::Gather().corners().size(), 4u);
    EXPECT_EQ(FirstParticle(), (Rect{{520, 940}, {40, 40}}));
}

}  // namespace
}  // namespace engine
