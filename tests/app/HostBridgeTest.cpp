/*
 * Checks how answers from the host platform become game state. Version texts are parsed into a
 * result code and fields, the managers keep what their response callbacks deliver until it is
 * asked for, and the exit call is routed by what the host offers. The Device fixture supplies that
 * host, so a test decides which static methods exist and what they return.
 */
#include "app/Device.h"
#include "app/host/Managers.h"
#include "app/host/VersionHelper.h"
#include "app/sdk/ChannelSdk.h"

namespace game {
namespace {

using namespace VersionHelper;
using testing::FieldsAre;

TEST(VersionHelper, ReadsAsFarAsTheFieldsGo) {
    // A number counts once a dot follows it or all three are present: "3" leaves 2, 0, 0 and "3.1"
    // leaves 3, 0, 0.
    EXPECT_THAT(ParserVersionName("3"), FieldsAre(2, 0, 0));
    EXPECT_THAT(ParserVersionName("3.1"), FieldsAre(3, 0, 0));
    EXPECT_THAT(ParserVersionName("3.1.7"), FieldsAre(3, 1, 7));
    EXPECT_THAT(parse_app_version_infor("105@1.0.5@game@\n"), FieldsAre(0, 105, "1.0.5", "game"));
    // The last field also needs its closing @; without it the code is negative, but the fields
    // already read are kept.
    EXPECT_THAT(parse_app_version_infor("105@1.0.5@game"), FieldsAre(-5, 105, "1.0.5", ""));
    EXPECT_THAT(parse_app_version_infor("@1@2@"), FieldsAre(-3, -1, "", ""));
    EXPECT_THAT(parse_data_version_infor("1203x@1.2.3"), FieldsAre(-4, 1203, ""));
    EXPECT_THAT(parse_data_version_infor(""), FieldsAre(-2, -1, ""));
    EXPECT_THAT(parse_server_config_version_infor("12@"), FieldsAre(0, 12));
}

TEST(Managers, AnUnzipIsDoneOnlyAtItsEnd) {
    AndroidDataManager manager;
    manager.unzip_response(0, 0, 10);
    manager.unzip_response(0, 0, 20);
    manager.unzip_response(0, 1, 5);
    // Types 0 and 1 report progress; type 2 ends the unzip. The flag is cleared by taking it, and
    // the size stays at the last type 0 value, 20.
    EXPECT_FALSE(manager.takeDone());
    manager.unzip_response(3, 2, 7);
    EXPECT_TRUE(manager.takeDone());
    EXPECT_FALSE(manager.takeDone());
    EXPECT_EQ(manager.result(), 3);
    EXPECT_EQ(manager.unzipSize(), 20);
}

TEST(Managers, AFailedVersionCheckEmptiesOnlyItsOwnText) {
    AndroidVersionManager manager;
    for (const int type : {0, 1, 2, 4})
        manager.version_check_response(0, type, "text");
    manager.version_check_response(-1, 2, "error page");
    EXPECT_FALSE(manager.isAppVersionInforEmpty());
    EXPECT_TRUE(manager.isDataVersionInforEmpty());
    EXPECT_TRUE(manager.isServerConfigVersionInforEmpty());
}

TEST_F(Device, SpaceIsShortOnlyWhenBothSizesAreKnown) {
    AndroidDataManager manager;
    host.offer(hostClass::kAppInfor, "get_app_install_full_path_available_size", [] { return int64_t{500}; });
    EXPECT_TRUE(manager.isEnoughSpaceForDownload());
    manager.check_response(0, 600);
    // A failed check must not replace the 600 bytes needed: with 1 byte the 500 available would
    // suffice.
    manager.check_response(-1, 1);
    EXPECT_FALSE(manager.isEnoughSpaceForDownload());
    insertSdCard();
    EXPECT_TRUE(manager.isEnoughSpaceForDownload());
}

TEST_F(Device, TheSdkDecidesWhoseExitPromptIsShown) {
    std::string shown;
    ChannelSdk sdk;
    sdk.showQuitDialog = [&] { shown += "game "; };
    host.offer(hostClass::kChannelSdk, "exit", [&] { shown += "sdk "; });
    sdk.callExit();
    for (const int answer : {0, 1}) {
        // Answer 0 leaves the prompt to the game, 1 to the SDK. The first call, made before
        // callExit is offered, shows nothing.
        host.offer(hostClass::kChannelSdk, "callExit", [=] { return answer; });
        sdk.callExit();
    }
    EXPECT_EQ(shown, "game sdk ");
}

} // namespace
} // namespace game
