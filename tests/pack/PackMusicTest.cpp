/*
 * Plays both packed tunes through SDL's dummy audio driver, which needs no sound device, and
 * expects that neither playing nor shutting down logs anything.
 */
#include "engine/audio/Audio.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using engine::Audio;

TEST(PackMusic, BothTunesAreDecoded) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const support::LogCapture log;
    for (const char* tune : {"sound/BackMusic.mp3", "sound/BattleMusic.mp3"})
        EXPECT_TRUE(Audio::playMusic(support::assetsDir() / tune, true)) << tune;
    Audio::shutDown();
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}
