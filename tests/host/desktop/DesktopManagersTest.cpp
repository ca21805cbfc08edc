/*
 * Drives the app's managers through a desktop host, against a local HTTP server and a temporary
 * folder. The managers are reached through getInstance(), while the fixture owns the host and can
 * restart or end it during a test. A start call sets a job going, resultOf() waits for its end,
 * and 0 means success. Most cases then look at the files below `root`, since a failed job must
 * leave there what it found.
 */
#include "app/host/AndroidDeviceInfor.h"
#include "app/host/Managers.h"
#include "engine/io/Files.h"
#include "host/desktop/services/DesktopHost.h"
#include "host/desktop/services/Unzip.h"
#include "support/Folders.h"
#include "support/HttpServer.h"
#include "support/LoopbackPeer.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::Files;
using testing::ElementsAre;
using Delivery = support::HttpServer::Reply::Delivery;

struct ZipEntry {
    std::string name, bytes;
    uint32_t type = S_IFREG;
};

// 30'000 tries with 2 ms between them give a condition at least a minute. It returns as soon as
// the condition holds.
bool eventually(auto condition) {
    for (int tries = 0; tries < 30'000; ++tries, std::this_thread::sleep_for(2ms))
        if (condition())
            return true;
    return false;
}

// Call it once for each job started, before the next one on the same manager. After a timeout the
// expectation fails, but the result is still read.
int resultOf(AsyncManager& manager) {
    EXPECT_TRUE(eventually([&] { return manager.takeDone(); }));
    return manager.result();
}

struct Managers : testing::Test {
    // emplace() destroys the old host before it builds the new one, so two never run at once. The
    // folder and the profile name stay the same across restarts.
    void startHost(std::chrono::milliseconds patience) {
        host.emplace(DesktopHost::Options{dir.path(), dir.path(), "ann", patience});
    }
    void SetUp() override { startHost(60s); }

    /// Entries are stored uncompressed, so that a test can find and damage their bytes.
    std::string zipOf(const std::vector<ZipEntry>& entries) {
        // The archive lies beside `root`, not below it, so installedFiles() does not see it.
        // Truncating drops the entries of an earlier call.
        const auto file = dir.path() / "made.zip";
        zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes, type] : entries) {
            // libzip does not copy the buffer and reads it only in zip_close(), so `entries` must
            // live until then.
            const auto index =
                zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
            // Unix archives keep the file mode in the upper 16 bits of the attributes. This is how
            // an entry becomes a folder or a symbolic link.
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (type | 0644) << 16);
        }
        zip_close(zip);
        return Files::read(file).value();
    }

    void startDownload() { EXPECT_EQ(data.start_download(server.url("/1.zip"), 1, root, "cache", "1.zip"), 0); }

    int unzipPack() {
        EXPECT_EQ(data.start_unzip(root, "cache", "1.zip", "res"), 0);
        return resultOf(data);
    }

    std::set<std::string> installedFiles() const {
        std::set<std::string> files;
        // The iterator throws if `root` does not exist. It does not descend into linked folders,
        // and is_directory() follows links, so a link to a folder is neither entered nor listed.
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (!entry.is_directory())
                files.insert(entry.path().lexically_relative(root));
        return files;
    }

    support::TempDir dir;
    const fs::path root = dir.path() / "install";
    support::HttpServer server;
    // Declared after the folder and the server, so it is destroyed before them and its jobs do not
    // outlive what they use.
    std::optional<DesktopHost> host;
    AndroidDataManager& data = AndroidDataManager::getInstance();
};

TEST_F(Managers, APackIsCheckedDownloadedAndUnzipped) {
    const std::string large(200'000, 'x');
    // Covers a folder entry, a file of some size and a name with a backslash, which must land in
    // res/ui.
    const auto pack = zipOf({{"text/", "", S_IFDIR}, {"text/a.xml", large}, {"ui\\b.png", "new"}});
    server.serve("/1.zip", {pack});
    dir.write("install/res/ui/b.png", "old");

    data.start_check(server.url("/1.zip"), 1);
    EXPECT_EQ(resultOf(data), 0);
    EXPECT_EQ(data.downloadSize(), std::ssize(pack));
    startDownload();
    EXPECT_EQ(resultOf(data), 0);
    EXPECT_EQ(data.get_data_package_downloaded_size(), std::ssize(pack));
    EXPECT_EQ(unzipPack(), 0);
    // The sum of the unpacked sizes: 0 for the folder, 200'000 for the text and 3 for "new".
    EXPECT_EQ(data.unzipSize(), 200'003);
    EXPECT_EQ(data.get_unziped_file_size_in_zip(), 200'003);
    EXPECT_EQ(Files::read(root / "res/text/a.xml"), large);
    EXPECT_EQ(Files::read(root / "res/ui/b.png"), "new");
}

TEST_F(Managers, AVersionCheckGivesATextOnlyOnSuccess) {
    auto& versions = AndroidVersionManager::getInstance();
    server.serve("/version.txt", {"100011@v1.1@"});
    server.serve("/huge.txt", {std::string(1 << 20, '1')});
    versions.start_data_version_check(server.url("/version.txt"), 100010);
    EXPECT_EQ(resultOf(versions), 0);
    EXPECT_EQ(versions.versionInfor(versions.kData), "100011@v1.1@");
    // In turn: a path that is not served, a text of 1 MiB, a dead address, and a local file that
    // does exist but must not be read through a URL.
    for (const auto& url : {server.url("/absent"), server.url("/huge.txt"), server.deadUrl("/version.txt"),
                            "file://" + dir.write("local.txt", "1@").string()}) {
        versions.start_server_config_version_check(url, 0);
        EXPECT_NE(resultOf(versions), 0) << url;
        EXPECT_TRUE(versions.isServerConfigVersionInforEmpty());
    }
}

TEST_F(Managers, AMissingCutOrStalledDownloadLeavesTheOldFile) {
    using Reply = support::HttpServer::Reply;
    auto& lists = AndroidServerConfigManager::getInstance();
    const auto file = dir.write("install/list.xml", "old");
    // Short patience, so that the stalled reply fails after 300 ms and not after the fixture's
    // minute.
    startHost(300ms);
    for (const auto& reply :
         {Reply{"no", 404}, {"new list", 200, Delivery::Cut}, {"new list", 200, Delivery::Stalled}}) {
        server.serve("/list.xml", reply);
        lists.start_download_server_config(server.url("/list.xml"), file);
        EXPECT_NE(resultOf(lists), 0);
        EXPECT_EQ(Files::read(file), "old");
        // The list must be the only file, so a partial download may not stay behind under another
        // name either.
        EXPECT_THAT(installedFiles(), ElementsAre("list.xml"));
    }
}

TEST_F(Managers, ADownloadShowsItsProgressButNotItsFileUntilItIsWhole) {
    server.serve("/1.zip", {std::string(1000, 'x'), 200, Delivery::Stalled});
    startDownload();
    // The stalled server sends half of the 1000 bytes and holds the rest until release(), which
    // gives a steady point at which to look.
    ASSERT_TRUE(eventually([&] { return data.get_data_package_downloaded_size() == 500; }));
    EXPECT_FALSE(fs::exists(root / "cache/1.zip"));
    EXPECT_FALSE(data.takeDone());
    server.release();
    EXPECT_EQ(resultOf(data), 0);
    EXPECT_EQ(fs::file_size(root / "cache/1.zip"), 1000u);
}

TEST_F(Managers, QuittingAbandonsADownload) {
    // An hour is far longer than resultOf() waits, so only the end of the host can finish the job
    // in time.
    startHost(1h);
    server.serve("/1.zip", {"some bytes", 200, Delivery::Stalled});
    startDownload();
    ASSERT_TRUE(server.waitForRequests(1));
    host.reset();
    EXPECT_NE(resultOf(data), 0);
    EXPECT_THAT(installedFiles(), testing::IsEmpty());
}

TEST_F(Managers, QuittingWaitsForNoServer) {
    startHost(1h);
    server.serve("/stalled", {"some bytes", 200, Delivery::Stalled});
    const support::SilentListener silent;
    // The connection is accepted by a listener that never replies, so these two jobs wait for a
    // first byte, while the download waits in the middle of a body.
    const std::string unanswered =
        "http://" + std::string(support::LoopbackPeer::kHost) + ":" + std::to_string(silent.port()) + "/list.xml";
    auto& app = AndroidAppManager::getInstance();
    auto& versions = AndroidVersionManager::getInstance();
    auto& lists = AndroidServerConfigManager::getInstance();
    app.start_app_download(server.url("/stalled"), "cache", "app.apk");
    versions.start_app_version_check(unanswered, 1);
    lists.start_get_server_config_infor(unanswered);
    ASSERT_TRUE(server.waitForRequests(1));
    // Past the library's first look at the transfers, after which it looks again only a second later.
    std::this_thread::sleep_for(300ms);

    const auto start = std::chrono::steady_clock::now();
    host.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 300ms);
    // The managers outlive the host, and each must still report its abandoned job as done and
    // failed.
    for (AsyncManager* manager : std::initializer_list<AsyncManager*>{&app, &versions, &lists})
        EXPECT_NE(resultOf(*manager), 0);
}

TEST_F(Managers, ACorruptOrEscapingPackFailsAndWritesNothing) {
    const auto outside = dir.write("outside/kept", "").parent_path();
    fs::create_directories(root / "res");
    // A folder link inside the target: "door/through" looks harmless as a name but would be
    // written to `outside`.
    fs::create_directory_symlink(outside, root / "res/door");
    auto flipped = zipOf({{"a", "checked bytes"}});
    // Changes one stored byte and leaves the entry's checksum as it was, so the two no longer
    // agree.
    flipped[flipped.find("checked")] = 'X';
    const ZipEntry harmless{"a", "harmless"};

    // In the archives with two entries the sound one comes first, so a failure at the second must
    // also leave no trace of the first.
    for (const auto& pack : {std::string("no zip"), flipped, flipped.substr(0, 40), zipOf({harmless, {"../up", "x"}}),
                             zipOf({harmless, {"b\\..\\..\\up", "x"}}), zipOf({harmless, {outside / "absolute", "x"}}),
                             zipOf({harmless, {"link", "/etc", S_IFLNK}}), zipOf({harmless, {"door/through", "x"}})}) {
        dir.write("install/cache/1.zip", pack);
        EXPECT_NE(unzipPack(), 0);
        EXPECT_THAT(installedFiles(), ElementsAre("cache/1.zip"));
    }
    // Only "kept" may be there, so nothing got out by the absolute name or through the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), {}), 1);
}

TEST_F(Managers, AStoppedUnzipFails) {
    std::stop_source stop;
    std::atomic<int64_t> written = 0;
    const auto archive = dir.write("1.zip", zipOf({{"a", "bytes"}}));
    // The stop is requested from inside the callback, so the token is still clear when unzip()
    // begins.
    EXPECT_FALSE(unzip(
        archive, root, [&](int64_t) { stop.request_stop(); }, written, stop.get_token()));
    EXPECT_THAT(installedFiles(), testing::IsEmpty());
}

TEST_F(Managers, OnlyWhatLiesBelowTheRootIsChanged) {
    const auto neighbour = dir.write("install-two/file", "");
    dir.write("install/res/a/b", "");
    dir.write("install/kept", "");
    // Only the first may be deleted. The next three are spellings of the root itself, then comes
    // its parent. The last shares the prefix "install" with the root, so comparing the paths as
    // plain text would wrongly take it for a folder inside.
    for (const auto& folder : {root / "res", root, root / "", root / "res/..", root / "..", neighbour.parent_path()}) {
        data.delete_directory(folder);
        // The result is not compared here; the files that remain decide.
        resultOf(data);
    }
    EXPECT_THAT(installedFiles(), ElementsAre("kept"));
    EXPECT_TRUE(fs::exists(neighbour));

    auto& app = AndroidAppManager::getInstance();
    server.serve("/app.apk", {"app"});
    // Seen from install/cache, this name climbs out of the root to the folder above it.
    app.start_app_download(server.url("/app.apk"), "cache", "../../app.apk");
    EXPECT_NE(resultOf(app), 0);
    app.start_app_download(server.url("/app.apk"), "cache", "app.apk");
    EXPECT_EQ(resultOf(app), 0);
    EXPECT_THAT(installedFiles(), ElementsAre("cache/app.apk", "kept"));
}

TEST_F(Managers, AProfileKeepsItsDeviceId) {
    const auto id = AndroidDeviceInfor().getUUID();
    // A new host with the same folder and profile, so the id has to survive the restart.
    startHost(60s);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(AndroidDeviceInfor().getUUID(), id);
}

} // namespace
} // namespace game
