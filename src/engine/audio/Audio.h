// Background music and sound effects. Without a sound device all works as usual, in silence.
#pragma once

#include <filesystem>

namespace engine {

/// Used on the GL thread. A file that is missing or cannot be decoded gives false and one log line.
struct Audio {
    enum class MusicState { Stopped, Playing, Paused };

    /// Stops any other music.
    static bool preloadMusic(const std::filesystem::path& path);
    /// Plays from the start.
    static bool playMusic(const std::filesystem::path& path, bool loop);
    static void stopMusic();
    static void pauseMusic();
    /// Resumes only what was paused.
    static void resumeMusic();
    static MusicState musicState();

    /// From 0 to 1. It lasts from one piece to the next.
    static void setMusicVolume(float volume);

    static bool playEffect(const std::filesystem::path& path);

    /// Closes the device; the next use opens it again.
    static void shutDown();
};

} // namespace engine
