/*
 * Exercises file access, settings and audio on real files in temporary folders. Settings are read
 * back through a second object to stand for a restart, and audio is run without a device to show
 * that its state changes do not depend on one.
 */
#include "engine/io/Files.h"

#include "engine/audio/Audio.h"
#include "engine/io/Settings.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

TEST(Files, RelativePathsAreAssetsAndReadsAreBounded) {
    const support::TempDir assets, other;
    Files::setAssetRoot(assets.path());
    assets.write("ui/a.txt", "12345");

    EXPECT_EQ(Files::read("ui/a.txt", 5), "12345");
    // An absolute path is taken as it is, outside the asset root. An empty file gives an empty
    // string, which differs from the empty optional of a failure.
    EXPECT_EQ(Files::read(other.write("empty", "")), "");
    // A file over the limit is refused as a whole, not cut to four bytes.
    EXPECT_FALSE(Files::read("ui/a.txt", 4));
    EXPECT_FALSE(Files::read("ui"));
    // Reading this device has no end, so it must be turned down rather than read until something
    // stops it.
    EXPECT_FALSE(Files::read("/dev/zero"));
    EXPECT_FALSE(Files::exists("ui"));
}

TEST(Files, AWriteReplacesTheWholeFileAndLeavesNothingBehindWhenItFails) {
    const support::TempDir dir;
    const auto file = dir.path() / "deep/file";
    EXPECT_TRUE(Files::write(file, "a longer text"));
    EXPECT_TRUE(Files::write(file, "short"));
    EXPECT_EQ(Files::read(file), "short");

    EXPECT_FALSE(Files::write(dir.path() / "deep", "over a folder"));
    // Just the folder deep is left, so the failed write has cleared away whatever it put beside
    // its target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(Settings, AnyBytesSurviveARestart) {
    const support::TempDir dir;
    // Holds the characters that the file format itself uses: unescaped, %41 would come back as A
    // and the line end would close the file early. The s suffix keeps the bytes after the zero.
    const std::string odd = "a=b%41\nend\n\0\xFF"s;
    Settings first(dir.path() / "settings");
    first.setString(odd, odd);
    first.setInt("int", -7);
    first.setBool("off", false);
    first.setInt("gone", 1);
    first.remove("gone");

    // The first object is still alive, so the setters must have written the file without waiting
    // for its destruction.
    const Settings second(dir.path() / "settings");
    EXPECT_EQ(second.getString(odd), odd);
    EXPECT_EQ(second.getInt("int"), -7);
    EXPECT_FALSE(second.getBool("off", true));
    EXPECT_EQ(second.getInt("gone", 5), 5);
}

TEST(Settings, ADamagedFileReadsAsDefaultsAndEachOneIsKeptAside) {
    const support::TempDir dir;
    // No closing end line, a bad escape, a line without an equals sign, and an empty file. The a=1
    // before the damage must not be taken over, and the suffix counts up because earlier copies
    // are still there.
    const std::pair<const char*, const char*> cases[] = {{"a=1\n", ".damaged"},
                                                         {"a=1\nb=%z\nend\n", ".damaged2"},
                                                         {"a=1\nnoise\nend\n", ".damaged3"},
                                                         {"", ".damaged4"}};
    for (const auto& [bytes, suffix] : cases) {
        const auto file = dir.write("settings", bytes);
        Settings settings(file);
        EXPECT_FALSE(settings.contains("a"));
        EXPECT_TRUE(settings.setInt("a", 2));
        EXPECT_EQ(Files::read(file.string() + suffix), bytes);
    }
}

TEST(Audio, WithoutADeviceMusicStillPlaysPausesAndStops) {
    using enum Audio::MusicState;
    // Names no driver, so opening a device fails. It has to be set before the first use of audio.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const support::TempDir dir;
    const auto tune =
        dir.write("tune.wav", "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                              "data\0\x10\0\0"s +
                                  std::string(0x1000, '\x80'));

    ASSERT_TRUE(Audio::playMusic(tune, true));
    Audio::pauseMusic();
    EXPECT_EQ(Audio::musicState(), Paused);
    Audio::resumeMusic();
    EXPECT_EQ(Audio::musicState(), Playing);
    Audio::pauseMusic();
    Audio::stopMusic();
    // Resuming continues paused music, but after a stop there is nothing left to resume.
    Audio::resumeMusic();
    EXPECT_EQ(Audio::musicState(), Stopped);
    EXPECT_TRUE(Audio::playMusic(tune, true));
    EXPECT_EQ(Audio::musicState(), Playing);
    EXPECT_TRUE(Audio::playEffect(tune));

    const support::LogCapture log;
    EXPECT_FALSE(Audio::playMusic(dir.write("noise.mp3", "noise"), true));
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("noise.mp3")));
    Audio::shutDown();
}

} // namespace
} // namespace engine
