/*
 * Checks how configuration tables and account settings are read, and what comes back when they are
 * incomplete. Most tests run on the temporary device: they write a small file into its folders,
 * load it into a fresh object and compare the answers. The account tests go through static
 * settings instead, which find their storage in the device's profile folder and some of their
 * values at its host.
 */
#include "app/Device.h"
#include "app/config/BattleResource.h"
#include "app/config/GlobalOnlineData.h"
#include "app/config/IconResource.h"
#include "app/config/NetConfig.h"
#include "app/config/PackagedSettings.h"
#include "app/settings/AccountPasswordUtil.h"
#include "app/settings/GlobalSettings.h"
#include "app/settings/SafeAccountInfor.h"
#include "app/settings/Secrets.h"
#include "app/text/Format.h"
#include "engine/io/Settings.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Files;

// An entry with its secondary servers filled in, so that a test varies only the attributes it
// passes.
std::string server(const char* attributes) {
    return format(R"(<s %s IP="ip" SocialServerIP="social" SocialServerPort="2" ChatServerIP="chat" ChatServerPort="3"
        BRLServerIP="lobby" BRLServerPort="4" ArenaServerIP="arena" ArenaServerPort="5" State="0"/>)",
                  attributes);
}

TEST_F(Device, TheServerListKeepsOnlyWholeEntries) {
    // Entry 1 has a port that is no number and entry 2 lacks resIp, so both are dropped. The two
    // entries with ID 3 are both kept, which makes two servers.
    dir.write("app/vemo_qeb_config/server_config.xml",
              "<list>" + server(R"(ID="1" Port="x" resIp="r")") + server(R"(ID="2" Port="1")") +
                  server(R"(ID="3" Port="1" resIp="r")") + server(R"(ID="3" Port="1" resIp="r" Name="Twin")") +
                  "</list>");
    NetConfig config;
    // No packaged list exists, hence -1. Once the local list is loaded, the same call gives 1 and
    // leaves the two servers in place.
    EXPECT_EQ(config.loadDefaultServerConfig(), -1);
    EXPECT_EQ(config.loadLocalServerConfig(), 0);
    EXPECT_EQ(config.loadDefaultServerConfig(), 1);
    ASSERT_EQ(config.servers().size(), 2u);
    // Of the two entries with this ID, the lookup gives the earlier one, which has no name.
    const auto& first = *config.getServerConfig(3);
    EXPECT_EQ(first.name, "");
    std::string addresses;
    for (const auto& address : {first.social, first.chat, first.battleRoom, first.arena})
        addresses += format("%s:%d ", address.host, address.port);
    EXPECT_EQ(addresses, "social:2 chat:3 lobby:4 arena:5 ");
}

TEST_F(Device, UrlsFollowTheHostInUse) {
    // All 300 characters must come out in the URL.
    const std::string longHost(300, 'h');
    packageTable("base/data/version_check_config.xml", R"(<h url="a:80"/><h url=""/><h url=")" + longHost + "\"/>");
    NetConfig config;
    config.loadVersionCheckConfig();
    EXPECT_EQ(config.getDataDownloadUrl(1203), "http://a:80/data/android/self/1203.zip");
    // The entry with an empty url takes up no index: 1 is the long host, and 2 is already past the
    // end, where no URL is built.
    ++config.hostIndex;
    EXPECT_EQ(config.getQQGroupUrl(), "http://" + longHost + "/config/qq.txt");
    ++config.hostIndex;
    EXPECT_EQ(config.getDataVersionCheckUrl(), "");
}

TEST_F(Device, TheLineUpOpensWithTheLevel) {
    BattleResource lineUp;
    EXPECT_EQ(lineUp.loadBattleConfig(), -2);
    const auto row = [](int level, int seat, const char* fighters) {
        return format(R"(<r ID="1" level="%d" unlockcount="1" unlocknum="%d" fightpersoncount="%s"/>)", level, seat,
                      fighters);
    };
    // The row for level 12 has no number of fighters and is dropped, so after level 10 the next
    // opening is at 20, with seat 8. From level 20 on nothing is left to open, which gives -1.
    packageTable("data/BattleFormationInfo.xml", row(1, 4, "3") + row(10, 0, "4") + row(12, 1, "x") + row(20, 8, "5"));
    lineUp.loadBattleConfig();
    EXPECT_EQ(lineUp.getLineUpAmountLimit(10), 4);
    EXPECT_EQ(lineUp.getNextOpenLineupLevel(10), 20);
    EXPECT_EQ(lineUp.getNextOpenLineupPos(10), 8);
    EXPECT_EQ(lineUp.getNextOpenLineupLevel(20), -1);
    EXPECT_TRUE(lineUp.isUnlockBattleFormationPos(10, 0));
    // Seat 8 opens at level 20, so one level earlier it is still shut.
    EXPECT_FALSE(lineUp.isUnlockBattleFormationPos(19, 8));
}

TEST_F(Device, AnItemWithoutAnEntryIsNamedByItsId) {
    packageTable("data/ItemIcon.xml", R"(<i ID="7" name="sword"/><i ID="8" name=""/><i ID="default" name="any.jpg"/>)");
    IconResource icons;
    icons.loadPropsIconConfig();
    // The name is wrapped in a prefix and an extension. An empty one counts as no entry, so 8
    // falls back to its number, while the default name is used just as written.
    EXPECT_EQ(icons.getPropsIconFileName(7), "icon_item_sword.jpg");
    EXPECT_EQ(icons.getPropsIconFileName(8), "icon_item_8.jpg");
    EXPECT_EQ(icons.getPropsIconDefaultFileName(), "any.jpg");
}

TEST(DailyAnnouncement, IsReadyOnlyWhenWholeAndOfAKnownVersion) {
    // The empty dict among the contents holds no text and must not turn into a line.
    const auto notice = [](int version) {
        return format("<plist><dict><key>VersionCode</key><string>%d</string><key>ChangeLog</key><dict>"
                      "<key>ChangeLog_Title</key><string>New</string><key>ChangeLog_Contents</key><array><dict/>"
                      "<string>Pets</string></array></dict><key>Announcement</key><dict><key>Announcement_Title</key>"
                      "<string>Hi</string><key>Announcement_Contents</key><string>Play</string></dict></dict></plist>",
                      version);
    };
    DailyAnnouncement record;
    EXPECT_EQ(record.ParseFromBuffer(notice(0)), 0);
    EXPECT_TRUE(record.IsDataReady());
    EXPECT_THAT(record.changeLogLines, testing::ElementsAre("Pets"));
    // The record was ready from the parse before; a refused version must take that back.
    EXPECT_EQ(record.ParseFromBuffer(notice(1)), -11);
    EXPECT_FALSE(record.IsDataReady());
}

TEST_F(Device, ADataPackCannotReplaceThePackagedSettings) {
    Files::setAssetRoot(support::sourceDir() / "content/files");
    // Other resources are taken from the install path before the assets, so this file would win if
    // these settings were looked up in the same way.
    dir.write("app/res/base/data/client_settings.xml", R"(<s><s default_password="other"/></s>)");
    EXPECT_EQ(PackagedSettings::defaultPassword(), "870293");
    EXPECT_THAT(PackagedSettings::textureKey(), testing::Each(testing::Gt(0xFFFFu)));
}

TEST_F(Device, ThePasswordIsStoredEncryptedUnderAPrivateKey) {
    const auto profile = dir.path() / "profile";
    SafeAccountInfor::setPassword("open-sesame");
    EXPECT_EQ(SafeAccountInfor::getPassword(), "open-sesame");
    auto stored = engine::Settings::shared().getString("password");
    // What reaches the settings must not contain the plain text.
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("sesame")));
    EXPECT_EQ(fs::status(profile / "account.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The copy stands for a restart: the key file travels with the profile, so the password can
    // still be read.
    fs::copy(profile, dir.path() / "restarted");
    Files::setWritableFolder(dir.path() / "restarted");
    EXPECT_EQ(SafeAccountInfor::getPassword(), "open-sesame");
    // This folder lacks the first profile's key, so the text stored under that key cannot be
    // opened here.
    Files::setWritableFolder(dir.path() / "stranger");
    EXPECT_EQ(Secrets::open(stored), "");
}

TEST_F(Device, EachAccountHasItsOwnSwitches) {
    SafeAccountInfor::setAccount("ann");
    GlobalSettings::setShowDialog_ConfirmYiJianMianSheng(false);
    SafeAccountInfor::setCurrentPlayersAmount(5);
    // The key ends in the account's name. Asking with true as the fallback proves that the false
    // was really stored.
    EXPECT_FALSE(engine::Settings::shared().getBool("SCFMYJMS_ann", true));
    SafeAccountInfor::setAccount("bob");
    // The second account has stored nothing, so it gets the defaults, true and 20, and not the
    // first one's false and 5.
    EXPECT_TRUE(GlobalSettings::isShowDialog_ConfirmYiJianMianSheng());
    EXPECT_EQ(SafeAccountInfor::getCurrenPalyersAmount(), 20);
}

TEST_F(Device, TheDataVersionStartsFromTheHostsOwn) {
    host.offer(hostClass::kAppHub, "get_resource_version", [] { return 7; });
    // The host's 7 gives 100017 as long as nothing is stored; a stored version is then returned
    // unchanged.
    EXPECT_EQ(SafeAccountInfor::getResVersion(), 100017);
    SafeAccountInfor::setResVersion(100020);
    EXPECT_EQ(SafeAccountInfor::getResVersion(), 100020);
}

TEST_F(Device, AccountRulesReportTheFirstFailure) {
    using namespace AccountPasswordUtil;
    host.offer(hostClass::kAppInfor, "get_uuid", [] { return std::string("abc"); });
    // Accounts of 6 to 16 and passwords of 6 to 12 pass, so 5 and 17 letters give -2 and a
    // password of 13 gives -3. Lengths are checked before characters: the two Chinese characters
    // take six bytes in UTF-8 and pass as an account, so the long password is reported first, and
    // -4 appears only once the password's length fits.
    const std::tuple<const char*, const char*, int, TextKey> cases[] = {
        {"3cd24fb0d6963f7d", "", 0, {}},
        {"sixsix", "twelvetwelve", 0, {}},
        {"sixteen-letters!", "sixsix", 0, {}},
        {"five5", "", -2, "accountwarning"_key},
        {"seventeen-letters", "sixsix", -2, "accountwarning"_key},
        {"汉字", "thirteen-long", -3, "passwordwarning"_key},
        {"汉字", "汉字", -4, "accountChineseWarn"_key},
        {"sixsix", "汉字", -5, "passwordChineseWarn"_key}};
    for (const auto& [account, password, result, warning] : cases) {
        EXPECT_EQ(check_for_login(account, password).result, result) << account;
        // The confirmation differs in each case, so a pair that is good for a login fails here
        // with -2. A pair that already fails the login check gives -1 and keeps its own warning.
        const auto registration = check_for_register(account, password, "different");
        EXPECT_EQ(registration.result, result == 0 ? -2 : -1);
        EXPECT_EQ(registration.warning, result == 0 ? "passwordConfirmNotSame"_key : warning);
    }
}

} // namespace
} // namespace game
