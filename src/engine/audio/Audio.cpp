/*
 * Plays one piece of music at a time, and effects over it, through a mixer that is opened on first
 * use and kept until shutDown(). Loading and playing go through mixer(), which opens the device if
 * need be; stopping, pausing and volume changes check hasMusic(), which does not. The volume lives
 * outside the mixer, so it outlasts a shutdown.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Parsing.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>

namespace engine {

namespace {

constexpr int kSampleRate = 44100, kChannels = 2, kBufferSamples = 2048;
constexpr int kForEver = -1, kAnyChannel = -1;

/// A null name lets the library choose.
bool openDevice(const char* driver) {
    // SDL picks the driver while the subsystem starts, so the hint has to come first.
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferSamples) == 0)
        return true;
    // Undoes the start above, so that another try can begin with a different driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// The open device and all that is loaded for it.
struct Mixer {
    Mixer() {
        if (openDevice(nullptr))
            return;
        logLine("No sound device; playing silently");
        // The silent driver keeps decoding and timing as they are with a device.
        open = openDevice("dummy");
    }
    // A copy would free the same music and effects a second time.
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        if (!open)
            return;
        // Loaded sounds have to be freed before the mixer is closed.
        Mix_FreeMusic(music);
        for (const auto& [path, effect] : effects)
            Mix_FreeChunk(effect);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open = true;
    Mix_Music* music = nullptr;
    std::filesystem::path musicPath;
    std::map<std::filesystem::path, Mix_Chunk*> effects;
};

float g_musicVolume = 1;

std::optional<Mixer>& mixerSlot() {
    static std::optional<Mixer> instance;
    return instance;
}

Mixer& mixer() {
    return mixerSlot() ? *mixerSlot() : mixerSlot().emplace();
}

bool hasMusic() {
    return mixerSlot() && mixerSlot()->music;
}

bool succeeded(bool done, const std::filesystem::path& path) {
    if (!done)
        reportBadInput(path.native(), SDL_GetError());
    return done;
}

} // namespace

bool Audio::preloadMusic(const std::filesystem::path& path) {
    Mixer& state = mixer();
    if (state.music && state.musicPath == path)
        return true;
    // Freeing also halts the old music if it is playing, so preloading another piece ends it.
    Mix_FreeMusic(state.music);
    state.music = Mix_LoadMUS(Files::fullPath(path).c_str());
    state.musicPath = state.music ? path : "";
    return succeeded(state.music, path);
}

bool Audio::playMusic(const std::filesystem::path& path, bool loop) {
    if (!preloadMusic(path))
        return false;
    // Applies a volume that was set while no music was loaded.
    setMusicVolume(g_musicVolume);
    return succeeded(Mix_PlayMusic(mixer().music, loop ? kForEver : 1) == 0, path);
}

void Audio::stopMusic() {
    if (hasMusic())
        Mix_HaltMusic();
}

void Audio::pauseMusic() {
    if (musicState() == MusicState::Playing)
        Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (musicState() == MusicState::Paused)
        Mix_ResumeMusic();
}

Audio::MusicState Audio::musicState() {
    // The library counts paused music as playing, so the pause is asked about afterwards.
    if (!hasMusic() || !Mix_PlayingMusic())
        return MusicState::Stopped;
    return Mix_PausedMusic() ? MusicState::Paused : MusicState::Playing;
}

void Audio::setMusicVolume(float volume) {
    g_musicVolume = std::clamp(volume, 0.f, 1.f);
    // The library takes whole steps up to MIX_MAX_VOLUME, which is 128: a volume of 0.5 gives 64.
    if (hasMusic())
        Mix_VolumeMusic(static_cast<int>(g_musicVolume * MIX_MAX_VOLUME));
}

bool Audio::playEffect(const std::filesystem::path& path) {
    // A new path gets a null entry that the load fills. After a failed load it stays null, so the
    // next call tries the file again.
    Mix_Chunk*& effect = mixer().effects[path];
    if (!effect)
        effect = Mix_LoadWAV(Files::fullPath(path).c_str());
    if (effect)
        Mix_PlayChannel(kAnyChannel, effect, 0);
    return succeeded(effect, path);
}

void Audio::shutDown() {
    mixerSlot().reset();
}

} // namespace engine
