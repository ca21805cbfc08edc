// The background music, played only while the music switch is on.
#pragma once

#include <string>

namespace game {

enum class Music { City = 0, Battle = 4 };

class Sound {
public:
    static Sound& getInstance();

    void loadMusic(Music music);
    /// Loops what was loaded last.
    void playerMusic() const;
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();

private:
    std::string m_path;
};

} // namespace game
