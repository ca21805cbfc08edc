// The real program is killed while it writes to its profile, and the game must then start with its account.
#include "app/files/FileHelper.h"
#include "app/settings/SafeAccountInfor.h"
#include "engine/io/Files.h"
#include "features/login/StartUp.h"
#include "host/desktop/services/DesktopHost.h"
#include "journeys/Journey.h"
#include "journeys/endurance/Dials.h"

#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include <csignal>
#include <random>

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr char kCommonTexts[] = "text/common_text.xml";
// Each round offers two packs and must end at kPackagedVersion + 2, which is 100012, whether it
// began at 100010 or 100011.
constexpr int kPackagedVersion = 100010, kFilesPerPack = 20, kPatienceMs = 120'000;

/// The desktop program, off screen. It dies by SIGKILL with this object.
class Client {
public:
    Client(const fs::path& assets, const fs::path& profile) {
        const fs::path program = buildDir() / "bin/tarnvale";
        // The pointers are borrowed from paths that live until the spawn has returned, and the
        // null at the end closes the list.
        const char* arguments[] = {program.c_str(), "--assets", assets.c_str(), "--profile",
                                   profile.c_str(), "--size",   "80x48",        nullptr};
        // Set before the spawn, because the child gets its environment from this process.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Throwing here keeps the destructor from running. With m_id still 0, its kill would
        // strike the test's own process group.
        if (posix_spawn(&m_id, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("cannot start " + program.string());
    }
    Client(const Client&) = delete;
    ~Client() {
        int status = 0;
        // SIGKILL cannot be caught, so a write is cut off where it stands. The wait then makes
        // sure that the client is gone before the profile is used again, and its status tells a
        // kill from an earlier exit.
        kill(m_id, SIGKILL);
        waitpid(m_id, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The client had ended by itself.";
    }

private:
    pid_t m_id = 0;
};

/// A kill at a random time would nearly always find the client idle, so the moment is counted in changes to files.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) {
        // Covers changes directly in the folder, not in its subfolders. The folder must exist by
        // now, or there is nothing to watch.
        inotify_add_watch(m_descriptor, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVE | IN_DELETE);
    }
    FolderWatch(const FolderWatch&) = delete;
    ~FolderWatch() { close(m_descriptor); }

    // Returns true once that many changes were seen, false if none came for kPatienceMs. One read
    // may bring several: asked for 3 and given 5, the count ends at -2, which also passes.
    bool awaitChanges(int count) const {
        // The bytes are read as inotify_event, so the buffer needs that type's alignment. Each
        // event is followed by a name of varying length, which the loop steps over.
        alignas(inotify_event) char events[4096];
        for (pollfd wanted{m_descriptor, POLLIN, 0}; count > 0 && poll(&wanted, 1, kPatienceMs) > 0;) {
            const ssize_t size = read(m_descriptor, events, sizeof events);
            for (ssize_t at = 0; at < size; --count)
                at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(events + at)->len;
        }
        return count <= 0;
    }

private:
    int m_descriptor = inotify_init1(IN_CLOEXEC);
};

struct EnduranceOfKills : Journey {
    EnduranceOfKills() {
        // The client gets its own copy of the assets, so that the files laid over it leave the
        // originals alone.
        fs::copy(assetsDir(), assets.path(), fs::copy_options::recursive);
        for (const auto& [path, bytes] : clientFiles)
            Files::write(assets.path() / path, bytes);
    }

    /// With files that the first scene cannot do without.
    static std::map<std::string, std::string> packFiles(int round) {
        std::map<std::string, std::string> files;
        for (const char* path : {kCommonTexts, kBaseSheet})
            files[path] = Files::read(assetsDir() / path).value();
        // The round number at the end makes each round's files differ, so one left over from an
        // earlier round fails the comparison of bytes.
        for (int file = 0; file < kFilesPerPack; ++file)
            files[format("filler%d", file)] = std::string(200'000, 'x') + std::to_string(round);
        return files;
    }

    TempDir assets;
};

TEST_F(EnduranceOfKills, TheProfileStillStartsAndKeepsItsAccount) {
    logIn("veteran");
    const std::string password = SafeAccountInfor::getPassword();
    const fs::path data = host().installPath() / kResourceFolder, cache = host().installPath() / kCacheFolder;
    // The watch on downloads needs this folder to exist before the client starts.
    fs::create_directories(cache);
    struct Moment {
        const char* name;
        fs::path folder;
        int changes;
        /// The stored version of the data. From the packaged one, an update starts by deleting what was downloaded.
        int version;
    };
    const Moment moments[] = {{"a settings write", profile.path(), 10, kPackagedVersion + 1},
                              {"an unzip", data, kFilesPerPack * 5, kPackagedVersion + 1},
                              {"a download", cache, 5, kPackagedVersion + 1},
                              {"a clean-up", data, 4, kPackagedVersion}};

    std::mt19937 dice(chosenSeed());
    for (int round = 0, rounds = dial("TARNVALE_KILLS", 4); round < rounds; ++round) {
        // Takes the moments in turn, so the usual four rounds visit each one once.
        const Moment& moment = moments[round % std::size(moments)];
        // From 1 up to the moment's limit: for the unzip, with 20 files times 5, from 1 to 100.
        const int changes = 1 + dice() % moment.changes;
        std::printf("kill %d: %d changes into %s\n", round + 1, changes, moment.name);
        // Brings the line out even if this round hangs or ends the test.
        std::fflush(stdout);
        const auto files = packFiles(round);
        server.offerPacks({devserver::zipOf({{"first", "pack"}}), devserver::zipOf(files)});
        // Stored before the game quits, because the client then starts from the same profile.
        SafeAccountInfor::setResVersion(moment.version);
        quit();
        fs::create_directories(data);
        {
            // The watch is set up before the client starts, so its first change is counted too. At
            // the end of the block the client dies first, and only then does the game start again.
            const FolderWatch watch(moment.folder);
            const Client client(assets.path(), profile.path());
            ASSERT_TRUE(watch.awaitChanges(changes));
        }

        reachStartMenu("veteran");
        ASSERT_EQ(SafeAccountInfor::getAccount(), "veteran");
        ASSERT_EQ(SafeAccountInfor::getPassword(), password);
        ASSERT_EQ(SafeAccountInfor::getResVersion(), kPackagedVersion + 2);
        // The interrupted update must have been completed, with every file whole and from this
        // round's pack.
        for (const auto& [path, bytes] : files)
            ASSERT_TRUE(Files::read(data / path) == bytes) << path;
    }
    logIn("veteran");
}

} // namespace
} // namespace support
