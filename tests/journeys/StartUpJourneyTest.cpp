/*
 * Plays the game's start against a development server that offers data packs, from launch to the
 * start menu or to the message that halts it. Each test prepares the client's files and the
 * offered packs before launch(), then waits for captions in the order the start shows them.
 * Answers of the host are swapped once the game is launched. Results are read from the screen and
 * from the stored version, which rises by one for each pack applied. restart() begins the start
 * again on what the last run left behind, so it shows what was kept.
 */
#include "app/files/FileHelper.h"
#include "app/files/SheetHandle.h"
#include "app/files/Texture2DUtil.h"
#include "app/host/Managers.h"
#include "app/settings/GlobalSettings.h"
#include "app/settings/SafeAccountInfor.h"
#include "engine/base/Missing.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "features/login/StartUp.h"
#include "host/desktop/services/DesktopHost.h"
#include "journeys/Journey.h"

namespace support {
namespace {

using devserver::zipOf;
using Text = const std::string&;

// The version before a pack is applied. A halted update leaves it as it is, and two packs take it
// to 100012.
constexpr int kPackagedVersion = 100010;

struct StartUpJourney : Journey {
    /// A pack with the common texts, one of them reworded.
    static std::string rewordingPack(Text before, Text after) {
        // The whole file goes into the pack with one phrase changed, because the pack's copy
        // replaces the client's and the other texts must survive. The phrase has to be in the
        // file: otherwise find() gives npos and replace() throws.
        std::string texts = Files::read(assetsDir() / kCommonTexts).value();
        return zipOf({{kCommonTexts, texts.replace(texts.find(before), before.size(), after)}});
    }

    size_t packRequests() const { return server.httpHits("/data/android/self/1000").size(); }
    Finder error(TextKey key) const { return captionWith(text(key)); }

    // After the message has shown, the game runs on a little, so that a start which carried on
    // behind its own error would have time to bring up the start button and fail the check.
    void expectStopAt(TextKey key) {
        waitFor(error(key), 60);
        run(5);
        EXPECT_FALSE(sees(startButton()));
    }

    static constexpr char kCommonTexts[] = "text/common_text.xml";
    const std::string smallPack = zipOf({{"notes.txt", std::string(1000, 'x')}});
};

TEST_F(StartUpJourney, TwoPacksComeFromTheSecondHostAndOnlyOnce) {
    // The rows are tried in order. Nothing is expected to answer on port 1, so the first row
    // fails, the notice about trying the next one shows, and the packs come from the second row.
    clientFiles["base/data/version_check_config.xml"] =
        R"(<root><row url="127.0.0.1:1"/><row url=")" + server.httpHost() + R"("/></root>)";
    // The rewording is in the second pack, so seeing the new words later proves that the last pack
    // was applied too.
    server.offerPacks({smallPack, rewordingPack("Logging in...", "Opening the gate...")});
    launch();
    waitFor(caption("BTxt_GetDataVersionFailTryNext"_key));
    // Fetching and unzipping each count for half of a pack. With two packs, 25% is the first one
    // fetched, 50% the first one unzipped and 75% the second one fetched.
    for (const char* words : {"Update 1/2", "25%", "50%", "Update 2/2", "75%"})
        waitFor(caption(words));
    for (const TextKey notice : {"BTxt_InfoNoticDesc"_key, "BTxt_InfoAuthtorDesc"_key, "BTxt_InfoEditionDesc"_key})
        EXPECT_TRUE(sees(caption(notice)));
    screenshot("home-update");
    waitFor(caption("100%"));

    waitFor(caption("BTxt_SoundEnableOrNot"_key));
    // Centred 10 above and 10 below the middle of the question.
    EXPECT_NEAR(locate(caption("BTxt_SoundEnableOrNot"_key)).y - locate(caption("BTxt_SoundEnableOrNotHint"_key)).y, 20,
                1);
    screenshot("home-sound");
    tap(caption("BTxt_NO"_key));
    // One No answers for both settings, so this fails if either is still on.
    EXPECT_FALSE(GlobalSettings::isBGMOn() || GlobalSettings::isSoundEffectOn());
    EXPECT_EQ(SafeAccountInfor::getResVersion(), kPackagedVersion + 2);
    EXPECT_EQ(SafeAccountInfor::getResDisplayVersion(), "1.0.2");
    screenshot("home");
    const Vec2 start = locate(startButton());
    press(start);
    lift(start);
    EXPECT_TRUE(sees(caption("Opening the gate...")));
    screenshot("home-logging-in");

    // Counts pack and server config requests together, as a second start may repeat neither. It is
    // a lambda so that the same sum is taken before and after the restart.
    const auto downloads = [&] { return packRequests() + server.httpHits("/config/server_config.xml").size(); };
    const size_t before = downloads();
    restart();
    waitFor(startButton());
    EXPECT_FALSE(sees(caption("BTxt_SoundEnableOrNot"_key)));
    EXPECT_EQ(downloads(), before);
    // The texts were loaded anew by the restart, so the new wording must come from the unzipped
    // file and not from the first run's memory.
    EXPECT_EQ(text("registerLoading"_key), "Opening the gate...");
}

// Three pictures are loaded from old files 2 pixels wide, and the pack brings versions 4 pixels
// wide, so a texture's width tells which file it was read from. The loose picture and the released
// sheet must change, the held sheet must not.
TEST_F(StartUpJourney, WhatWasKeptFromBeforeAnUpdateIsReadAgainFromItsPackWhileWhatIsInUseStays) {
    // PNG bytes of a white square.
    const auto square = [this](int side) {
        // Each call overwrites the same file, so the bytes are read back before the next square is
        // made. A side of 2 needs 2 * 2 * 4 = 16 bytes.
        const auto path = profile.path() / "square.png";
        saveImage({side, side, std::vector<uint8_t>(side * side * 4, 255)}, path);
        return Files::read(path).value();
    };
    // A sheet with a single 2 by 2 frame at the origin, which fits the old and the new picture
    // alike. The frame's size therefore says nothing about the file, and the tests look at the
    // texture's width.
    const auto sheetList = [](const std::string& frame, const std::string& texture) {
        return "<plist><dict><key>frames</key><dict><key>" + frame +
               "</key><dict><key>frame</key><string>{{0,0},{2,2}}</string><key>offset</key><string>{0,0}</string>"
               "<key>sourceSize</key><string>{2,2}</string></dict></dict><key>metadata</key><dict><key>format</key>"
               "<integer>2</integer><key>textureFileName</key><string>" +
               texture + "</string></dict></dict></plist>";
    };
    const std::map<std::string, std::string> before = {
        {"kept.png", square(2)},     {"released.plist", sheetList("released_dot.png", "released.png")},
        {"released.png", square(2)}, {"held.plist", sheetList("held_dot.png", "held.png")},
        {"held.png", square(2)},
    };
    // The sheet lists stay the same and only the pictures grow, so a changed width can come from
    // nothing but the picture.
    std::map<std::string, std::string> pack = before;
    for (const char* picture : {"kept.png", "released.png", "held.png"})
        pack[picture] = square(4);
    server.offerPacks({zipOf(pack)});
    launch();

    // Unzipped over the files that the pack replaces, once these have been used and let go.
    waitFor(caption("Update 1/1"));
    for (const auto& [path, bytes] : before)
        Files::write(host().installPath() / game::kResourceFolder / path, bytes);
    // The returned pointer is dropped at the end of the statement, so the test itself keeps no
    // hold on this picture during the update.
    EXPECT_EQ(game::Texture2DUtil::findInResource("kept.png")->width(), 2);
    // As a sprite does that still shows a frame of a sheet let go.
    const SpriteFrame stillShown = [] {
        // The handle ends with the lambda, after the frame has been copied out. The sheet is thus
        // let go while the frame still refers to its texture.
        const game::SheetHandle released("released.plist");
        return SpriteFrameCache::get("released_dot.png");
    }();
    // Lives until the end of the test, so this sheet is in use all through the update.
    const game::SheetHandle held("held.plist");
    const Ptr<Texture> shown = SpriteFrameCache::get("held_dot.png").texture;
    EXPECT_EQ(shown->width(), 2);
    reachStartMenu();

    EXPECT_EQ(game::Texture2DUtil::findInResource("kept.png")->width(), 4);
    {
        // A new handle is needed, since the first one ended before the update. Loading the sheet
        // again must now find the larger picture.
        const game::SheetHandle released("released.plist");
        EXPECT_EQ(SpriteFrameCache::get("released_dot.png").texture->width(), 4);
    }
    // Compares the texture objects and not their widths: a sheet in use keeps the very texture it
    // had, still 2 wide.
    EXPECT_EQ(SpriteFrameCache::get("held_dot.png").texture, shown);
}

TEST_F(StartUpJourney, ACorruptPackStopsTheUpdateUntilTheNextStart) {
    server.offerPacks({smallPack, "not a zip file"});
    launch();
    expectStopAt("BTxt_DownloadError"_key);
    screenshot("home-error");
    // The first pack was good, yet the version has not moved, so the next start is offered both
    // packs again.
    EXPECT_EQ(SafeAccountInfor::getResVersion(), kPackagedVersion);
    pressBack();
    EXPECT_TRUE(host().isQuitRequested());

    server.offerPacks({smallPack, smallPack});
    restart();
    reachStartMenu();
    EXPECT_EQ(SafeAccountInfor::getResVersion(), kPackagedVersion + 2);
}

TEST_F(StartUpJourney, EachFailureSaysWhatWentWrong) {
    using namespace hostClass;
    // The returned lambda copies path and reply, because it runs from the table long after this
    // call's parameters are gone.
    const auto answer = [&](const char* path, devserver::HttpReply reply) {
        return [=, this] { server.answerNextHttp(path, reply); };
    };
    // The host refuses a job by having no method for it.
    const auto lack = [&](HostClass owner, const char* method) {
        return [=, this] { host().withdraw(owner, method); };
    };
    // Pairs a message with what brings it about. Different causes may share a message: a 404 and a
    // refused job read alike, while an HTML page in place of the data has words of its own.
    const std::pair<TextKey, std::function<void()>> failures[] = {
        {"BTxt_NetworkNotAvailable"_key,
         [&] { host().offer(kAppInfor, "check_network_connect", [] { return false; }); }},
        {"BTxt_VerChkCfgEmt_WhenCheckData"_key, answer("/data/", {404})},
        {"BTxt_VerChkCfgEmt_WhenCheckData"_key, lack(kVersionManager, "start_data_version_check")},
        {"BTxt_DataVersionInforNotFound"_key, answer("/data/", devserver::HttpReply::html())},
        {"BTxt_DownloadError"_key, lack(kDataManager, "start_download")},
        {"BTxt_StorageNotEnoughSpace"_key,
         [&] { host().offer(kAppInfor, "get_app_install_full_path_available_size", [] { return int64_t{1}; }); }},
        {"BTxt_VerChkCfgEmt_WhenCheckSvrCfg"_key, answer("/config/version.txt", {500})},
        {"BTxt_DownloadError"_key, lack(kServerConfigManager, "start_download_server_config")},
    };
    // Without a pack on offer there would be nothing to download or unzip, and the rows about
    // those steps would never reach their message.
    server.offerPacks({smallPack});
    for (const auto& [message, arrange] : failures) {
        launch();
        // Arranged straight after the launch, before the game runs on to the step concerned. Each
        // launch must begin with a host that has all its methods again, or the first row's missing
        // network would stop every later row as well.
        arrange();
        expectStopAt(message);
        quit();
    }
}

TEST_F(StartUpJourney, AMissingBaseSheetStopsTheStartWithAWordAndBackLeaves) {
    std::set<std::string> missing;
    engine::setMissingListener([&](std::string_view, std::string_view name) { missing.emplace(name); });
    // The file is there but cannot be parsed, and must still be reported as missing under its own
    // name.
    clientFiles[game::kBaseSheet] = "not a property list";
    launch();
    expectStopAt("BTxt_UnknownError"_key);
    screenshot("home-no-base-sheet");
    EXPECT_TRUE(missing.contains(game::kBaseSheet));
    pressBack();
    EXPECT_TRUE(host().isQuitRequested());
}

// The unzip has 4000 bytes to write. It may go on while the free space covers what is left of
// them, even when it no longer covers the whole.
TEST_F(StartUpJourney, AnUnzipStopsOnlyWhenWhatIsLeftDoesNotFit) {
    using namespace hostClass;
    // The host's answers below capture these by reference, so the test changes what the game is
    // told while the unzip is under way.
    int64_t space = 5000, unzipped = 0;
    bool stopped = false;
    server.offerPacks({smallPack});
    launch();
    host().offer(kAppInfor, "get_app_install_full_path_available_size", [&] { return space; });
    host().offer(kDataManager, "get_unziped_file_size_in_zip", [&] { return unzipped; });
    // The assignment raises the flag and its value, converted to 1, is the answer.
    host().offer(kDataManager, "stop_unzip", [&] { return int32_t{stopped = true}; });
    // Nothing is unzipped here. The game is only told that an unzip of 4000 bytes has started,
    // which leaves the progress to the variables above.
    host().offer(kDataManager, "start_unzip", [](Text, Text, Text, Text) {
        AndroidDataManager::getInstance().unzip_response(0, AndroidDataManager::kUnzipStarted, 4000);
        return 0;
    });
    waitFor(captionWith(text("BTxt_Unziping"_key)));
    // Both change before the game runs again. With 2000 free and nothing yet unzipped, 4000 would
    // be left to write and the unzip would stop at once.
    space = 2000, unzipped = 3000;
    // The fetched half gives 50 and the unzip 3000 / 4000 of the other 50, so 87.5 in all, shown
    // as 88%. The 1000 left fit into 2000.
    waitFor(caption("88%"));
    EXPECT_FALSE(stopped);

    // One byte short of the 1000 that are left.
    space = 999;
    expectStopAt("BTxt_UnzipError"_key);
    EXPECT_TRUE(stopped);
}

} // namespace
} // namespace support
