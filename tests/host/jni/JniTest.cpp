/*
 * Checks the layer between the game's C++ and Java in both directions, with a real JVM in the same
 * process. Calls out go through the managers, helpers and SDK objects, and Java probe classes note
 * them as text for takeCalls to read back. Callbacks come in through a Java driver and are looked
 * for in C++ state after a tick. Fixture tests must call start, since TearDown fails without a JNI
 * environment. Two tests have Java run the shared library instead of the linked copy, and the last
 * one needs no JVM and lists that library's exported symbols.
 */
#include "app/GlobalTick.h"
#include "app/host/AndroidDeviceInfor.h"
#include "app/host/HostHelpers.h"
#include "app/host/Managers.h"
#include "app/sdk/ThirdPartySdk.h"
#include "app/settings/GlobalSettings.h"
#include "app/settings/SafeAccountInfor.h"
#include "engine/render/Window.h"
#include "host/jni/Jvm.h"
#include "support/LogCapture.h"

#include <sstream>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

auto& app = AndroidAppManager::getInstance();
auto& data = AndroidDataManager::getInstance();
auto& lists = AndroidServerConfigManager::getInstance();
auto& versions = AndroidVersionManager::getInstance();
auto& channel = ChannelSdk::getInstance();
auto& second = ThirdPartySdk::getInstance();

std::string library() {
    return support::buildDir() / "lib/libtarnvale.so";
}

/// Each as its method's name and arguments.
std::vector<std::string> takeCalls() {
    // Taking also empties the probe's list, so a second call in one test shows only what came
    // since the first. Each line is cut after the last dot before its first bracket:
    // a.b.login[1.0] becomes login[1.0], and dots among the arguments stay.
    std::vector<std::string> calls;
    std::istringstream lines(callHost<std::string>(kCalls, "take").value());
    for (std::string line; std::getline(lines, line);)
        calls.push_back(line.substr(line.rfind('.', line.find('[')) + 1));
    return calls;
}

/// Calls every method that has a result, and expects what the test's classes answer or else the failure value.
void expectAnswers(bool hostIsThere) {
    // As a default argument, __builtin_LINE gives the caller's line, so a failure names the row
    // below that broke.
    const auto expect = [=](auto actual, auto answer, auto failure, int line = __builtin_LINE()) {
        EXPECT_EQ(actual, hostIsThere ? answer : failure) << "line " << line;
    };
    AndroidDeviceInfor device;
    expect(device.getVersionCode(), 105, -1);
    expect(device.getVersionName(), "1.0.5", "");
    // The emoji needs two surrogates in Java, which JNI's modified UTF-8 spells in six bytes
    // instead of four, so the text is equal only after a conversion to standard UTF-8.
    expect(device.getUUID(), "id-汉😀", "");
    expect(device.checkNetworkConnect(), true, false);
    expect(device.getIPAddress(), "10.0.0.2", "");
    expect(device.checkSDCardState(), 0, -1);
    expect(device.getSDCardFullPath(), "/sd", "");
    // Only bit 40 is set, so a size cut to 32 bits would read 0, the same as the failure value.
    expect(device.getSDCardAvailableSize(), int64_t{1} << 40, 0);
    expect(device.getAppInstallFullPath(), "/app", "");
    expect(device.getAppInstallPathAvailableSize(), 11, 0);
    expect(AppHelperJniHub::get_version_code(), 105, 0);
    expect(AppHelperJniHub::get_version_name(), "1.0.5", "");
    expect(AppHelperJniHub::get_uuid(), "id-汉😀", "");
    expect(AppHelperJniHub::get_app_data_root_path(), "", "");
    expect(AppHelperJniHub::get_app_data_path_available_size(), 12, 0);
    expect(AppHelperJniHub::open_url("u"), 0, -10);
    expect(AppHelperJniHub::install_app("p"), 0, -10);
    expect(AppHelperJniHub::get_resource_version(), 3, 0);
    expect(ExternalStorageHelperJniHub::is_available(), true, false);
    expect(ExternalStorageHelperJniHub::get_root_path(), "/sd", "");
    expect(ExternalStorageHelperJniHub::get_available_size(), 13, 0);
    expect(NetworkHelperJniHub::get_active_network_type(), 1, -1);
    expect(NetworkHelperJniHub::is_connected_of_active_network(), true, false);
    expect(NetworkHelperJniHub::get_ip_address(), "10.0.0.2", "");
    expect(AndroidHandlerHelper::notify_to_open_url("u"), 0, -1);
    expect(app.start_app_check("u"), 0, -1);
    expect(app.start_app_download("u", "d", "f"), 0, -1);
    expect(app.get_app_file_downloaded_size(), 14, 0);
    expect(app.notify_to_install_app("p"), 0, -1);
    expect(data.start_check("u", 1), 0, -100);
    expect(data.start_download("u", -2, "r", "c", "f"), 0, -100);
    // The answer is -3 with or without a host, so this call is refused before Java is asked.
    expect(data.start_download("u", 2, "r", "", "f"), -3, -3);
    expect(data.start_unzip("r", "c", "f", "d"), 0, -100);
    expect(data.stop_unzip(), 0, -100);
    expect(data.get_data_package_downloaded_size(), 15, 0);
    expect(data.get_unziped_file_size_in_zip(), 16, 0);
    expect(data.delete_directory("p"), 0, -100);
    expect(lists.start_get_server_config_infor("u"), 0, -100);
    expect(lists.start_download_server_config("u", "p"), 0, -100);
    expect(lists.get_downloaded_size(), 17, 0);
    expect(versions.start_app_version_check("u", 1), 0, -1);
    expect(versions.start_data_version_check("u", 1), 0, -1);
    expect(versions.start_server_config_version_check("u", 1), 0, -1);
}

TEST_F(Jvm, EveryHelperAndManagerMethodIsReached) {
    start();
    expectAnswers(true);
    const auto calls = takeCalls();
    // expectAnswers has 43 rows, and the one that expects -3 never reaches Java, which leaves 42.
    // A row added there changes this number.
    EXPECT_EQ(calls.size(), 42u);
    EXPECT_THAT(calls, testing::IsSupersetOf({"start_download[u, -2, r, c, f]", "start_unzip[r, c, f, d]"}));
    // Comparing with false also rejects a call that failed and so has no answer, which
    // EXPECT_FALSE would accept. This thread has no Java frame to return to, so a local reference
    // that is not deleted would keep its string alive.
    EXPECT_EQ(callHost<bool>(kCalls, "isAnyTextAlive"), false);
}

TEST_F(Jvm, MissingClassesGiveTheFailureValues) {
    start(dir.path());
    expectAnswers(false);
    support::LogCapture log;
    second.realName();
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("realName")));
}

// A failed method lookup leaves a Java error pending, as does a method that throws. callHost has
// to clear it before returning, or TearDown would find it and fail the test.
TEST_F(Jvm, AMissingOrThrowingMethodFailsCleanly) {
    start();
    EXPECT_FALSE(callHost(hostClass::kChannelSdk, "absent"));
    EXPECT_FALSE(callHost(hostClass::kChannelSdk, "login", 1));
    EXPECT_FALSE(callHost(hostClass::kThirdPartySdk, "absent"));
    EXPECT_FALSE(callHost({kCalls.path, true}, "take"));
    EXPECT_FALSE(callHost<std::string>(kCalls, "fail"));
}

TEST_F(Jvm, EverySdkMethodIsReached) {
    start();
    const SdkPlayer player{"1", "汉😀", "3", "4", ""};
    SafeAccountInfor::setTimestamp("t");
    channel.login();
    channel.relogin();
    channel.logout();
    channel.callExit();
    channel.pay(player, "6");
    // The mark lasts for one report: the first playerInfo ends in true, the second in false for
    // the same player. Marking sends no call of its own.
    channel.markNewRole();
    channel.playerInfo(player);
    channel.playerInfo(player);
    EXPECT_THAT(takeCalls(),
                ElementsAre("login[]", "relogin[]", "logout[]", "callExit[]", "exit[]", "callPay[1, 汉😀, 3, 4, , 6]",
                            "playerInfo[1, 汉😀, 3, 4, , t, true]", "playerInfo[1, 汉😀, 3, 4, , t, false]"));
    second.login();
    second.login("a", "p");
    second.pay(5, "t", 7);
    second.changeAccount();
    second.exit();
    second.realName();
    second.openUrl("u");
    second.share("t", true);
    second.playerInfo(player);
    EXPECT_THAT(takeCalls(),
                ElementsAre("checkLogin[]", "login[]", "login[a, p]", "pay[t, 5, 7]", "changeAccount[]", "exit[]",
                            "realName[]", "notify_to_open_url[u]", "share[t, true]", "playerInfo[1, 汉😀, 3, 4, ]"));
    HostView::setKeyboardVisible(true);
    HostView::quit();
    EXPECT_THAT(takeCalls(), ElementsAre("setKeyboardVisible[true]", "quit[]"));
}

TEST_F(Jvm, EveryCallbackFromAJavaThreadHasItsEffect) {
    using namespace SafeAccountInfor;
    start();
    ASSERT_TRUE(callHost(kDriver, "loadLinkedCopy"));
    support::LogCapture log;
    // The result alone can't show that a callback came, because two rows in succession expect 3
    // from the same manager; takeDone has to tell them apart.
    const auto ended = [](AsyncManager& manager, int result) {
        return manager.takeDone() && manager.result() == result;
    };
    // A row's index is the number given to the driver's callBack, so the order must match the Java
    // side. Rows also build on each other: one logs bob in and the next expects the account to be
    // empty.
    const std::function<bool()> effects[] = {
        [&] { return ended(app, 0) && app.downloadSize() == int64_t{1} << 33; },
        [&] { return ended(app, 1); },
        [&] { return ended(data, 0) && data.downloadSize() == 20; },
        [&] { return ended(data, 2); },
        [&] { return ended(data, 3) && data.unzipSize() == 30; },
        [&] { return ended(data, 3); },
        [&] { return ended(lists, 4) && lists.downloadSize() == 40; },
        [&] { return ended(lists, 5); },
        [&] { return ended(versions, 0) && versions.versionInfor(versions.kData) == "7@v7@"; },
        [&] { return channel.takeLoginArrived() && getAccountName() == "汉" && getPassword() == "870293"; },
        [&] { return channel.takeLoginArrived() && getAccount() == "bob"; },
        [&] { return getAccount().empty(); },
        [&] { return second.takeLoginArrived() && getAccount() == "cat"; },
        [&] { return second.takeAccountChanged() && getAccount() == "dan"; },
        [&] { return second.takeLoggedOut(); },
        [&] { return !log.lines().empty() && log.lines().back().ends_with("not logged in"); },
        [&] { return !GlobalSettings::isBGMOn() && !GlobalSettings::isSoundEffectOn(); }};
    for (int number = 0; number < std::ssize(effects); ++number) {
        EXPECT_TRUE(callHost(kDriver, "callBack", number)) << number;
        // The effects are checked after a tick on this thread, not straight after the Java call
        // returns.
        GlobalTick::sharedGlobalTick().tick(0);
        EXPECT_TRUE(effects[number]()) << number;
    }
}

TEST_F(Jvm, TheSharedLibraryLaunchesRunsAndHearsItsCallbacks) {
    const auto window = Window::open("test", kDesignSize, Window::Mode::OffScreen);
    ASSERT_TRUE(window);
    start();
    // The library gets the same folder that start made writable for the linked copy, which is how
    // settings saved by one can be read by the other.
    ASSERT_TRUE(callHost(kDriver, "play", library(), support::assetsDir().string(), dir.path().string()));
    EXPECT_THAT(takeCalls(), testing::Contains("check_sdcard_state[]").Times(1));
    // The library has globals of its own, so these can only have come through the settings file.
    EXPECT_EQ(SafeAccountInfor::getAccount(), "dan");
    EXPECT_EQ(SafeAccountInfor::getPassword(), "870293");
    EXPECT_FALSE(GlobalSettings::isBGMOn());
}

TEST_F(Jvm, TheSharedLibraryReachesTheStartMenu) {
    const auto window = Window::open("test", kDesignSize, Window::Mode::OffScreen);
    ASSERT_TRUE(window);
    start();
    EXPECT_EQ(callHost<bool>(kDriver, "reachStartMenu", library(), support::assetsDir().string(), dir.path().string()),
              true);
}

TEST(SharedLibrary, ExportsItsEntryPointsAndNothingElse) {
    FILE* symbols = popen(("nm -D --defined-only -j '" + library() + "'").c_str(), "r");
    std::vector<std::string> names;
    // fgets keeps the line break, hence the one in the expected JNI_OnLoad name.
    for (char line[4096]; std::fgets(line, sizeof line, symbols);)
        names.emplace_back(line);
    EXPECT_EQ(pclose(symbols), 0);
    EXPECT_THAT(names, testing::Each(testing::AnyOf("JNI_OnLoad\n", testing::StartsWith("Java_com_"))));
    constexpr size_t kRendererEntries = 11, kCallbacks = 17;
    // One loader entry, 11 for the renderer and 17 callbacks make 29. The 17 equals the number of
    // rows in the effects table above, so a new callback touches both places.
    EXPECT_EQ(names.size(), 1 + kRendererEntries + kCallbacks);
}

} // namespace
} // namespace game
