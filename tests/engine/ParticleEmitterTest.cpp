/*
 * Runs emitters at (100, 300) on a test stage and judges them by particle count and pixel colour.
 * Once the first particles have reached the end of their life, about rate x life are alive, which
 * gives the expected counts.
 */
#include "engine/particles/ParticleEmitter.h"

#include "support/Stage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Particles : testing::Test, support::Stage {
    Ptr<ParticleEmitter> add(const ParticleSettings& settings) {
        return scene().place(make<ParticleEmitter>(SpriteFrame::of(plainTexture(4, 4, {255, 255, 255, 255})), settings),
                             {100, 300});
    }
};

TEST_F(Particles, StayWhereTheyWereEmittedUntilTheirLifeEnds) {
    const auto emitter = add({.rate = 100, .life = 0.5f, .startColor = {255, 0, 0, 255}, .endColor = {255, 0, 0, 255}});
    run(1);
    EXPECT_NEAR(emitter->particleCount(), 50, 1);

    emitter->setPosition({300, 300});
    run(0.25f);
    EXPECT_EQ(pixelAt({100, 300}).color(), kRed);
    EXPECT_EQ(pixelAt({300, 300}).color(), kRed);
    // Now 0.55 s have passed since the move, more than the life of 0.5 s, so no particle is left
    // at the old place.
    run(0.3f);
    EXPECT_EQ(pixelAt({100, 300}).color(), kBlack);
}

TEST_F(Particles, FallWithGravityAndDoNotPileUpAfterALongFrame) {
    const auto emitter = add({.rate = 100, .gravity = {0, -400}});
    run(1);
    // Half a second of falling covers 0.5 x 400 x 0.5 x 0.5 = 50, from 300 down to 250.
    EXPECT_NE(pixelAt({100, 250}).color(), kBlack);
    EXPECT_EQ(pixelAt({100, 320}).color(), kBlack);

    // An hour in one frame would emit 360000 particles if none of them expired within it.
    Scheduler::step(3600);
    EXPECT_NEAR(emitter->particleCount(), 100, 1);
}

TEST_F(Particles, TakeTheirLooksAndPaceFromWhatWasLastSet) {
    const auto emitter = add({.rate = 10});
    emitter->setRate(100);
    emitter->setLife(0.5f);
    emitter->setColors({0, 255, 0, 255}, {0, 255, 0, 255});
    emitter->setSizes(30, 30);
    run(1);
    EXPECT_NEAR(emitter->particleCount(), 50, 1);
    EXPECT_EQ(pixelAt({112, 300}).color(), kGreen);

    emitter->setFrame(SpriteFrame::of(plainTexture(4, 4, {255, 0, 0, 255})));
    emitter->setColors({255, 255, 255, 255}, {255, 255, 255, 255});
    emitter->setLife(0.1f);
    run(0.05f);
    // The count drops from 50 to 10 within 0.05 s, so a shorter life also ends particles already
    // alive.
    EXPECT_NEAR(emitter->particleCount(), 10, 1);
    EXPECT_EQ(pixelAt({112, 300}).color(), kRed);
}

} // namespace
} // namespace engine
