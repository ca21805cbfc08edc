/*
 * Finds a music track in the resources and passes it to the audio engine. loadMusic() stores the
 * path that playerMusic() loops, so a load has to come before the first play.
 */
#include "app/util/Sound.h"

#include "app/files/FileHelper.h"
#include "app/settings/GlobalSettings.h"
#include "engine/audio/Audio.h"
#include "engine/base/Missing.h"

namespace game {

using engine::Audio;

Sound& Sound::getInstance() {
    static Sound instance;
    return instance;
}

void Sound::loadMusic(Music music) {
    const char* file = music == Music::Battle ? "sound/BattleMusic.mp3" : "sound/BackMusic.mp3";
    // An empty path marks a missing track; playerMusic() then starts nothing, rather than the
    // track loaded before.
    m_path = FileHelper::getInstance().getFullPathInResource(file).value_or("");
    if (m_path.empty())
        engine::reportMissing("sound", file);
    else
        Audio::preloadMusic(m_path);
}

void Sound::playerMusic() const {
    if (GlobalSettings::isBGMOn() && !m_path.empty())
        Audio::playMusic(m_path, true);
}

void Sound::stopMusic() {
    Audio::stopMusic();
}

void Sound::pauseMusic() {
    Audio::pauseMusic();
}

void Sound::resumeMusic() {
    Audio::resumeMusic();
}

} // namespace game
