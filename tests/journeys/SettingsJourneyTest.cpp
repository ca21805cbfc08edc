#include "app/sdk/ChannelSdk.h"
#include "app/settings/GlobalSettings.h"
#include "app/settings/SafeAccountInfor.h"
#include "engine/audio/Audio.h"
#include "journeys/HudSteps.h"
#include "protocol/community/AccountMessages.h"
#include "screens/city/hud/PlayerInfo.h"
#include "screens/social/settings/Advice.h"
#include "screens/social/settings/GameHelp.h"
#include "screens/social/settings/SystemSetting.h"
#include "ui/text/EditTextFT.h"

namespace support {
namespace {

using Music = Audio::MusicState;
using testing::HasSubstr;

/// Where the help and about pages show their text.
constexpr Rect kList{27, 20, 750, 380};

class SettingsJourney : public Journey {
protected:
    void openSettings() {
        if (!sees(hudIcon(FunctionId::Settings)))
            switchBaseBar(*this);
        tap(hudIcon(FunctionId::Settings));
        waitFor<SystemSetting>();
    }

    /// The box nearest to a switch's caption, and whether it shows the switch on.
    std::pair<Vec2, bool> switchOf(TextKey label) {
        const Vec2 words = locate(caption(label));
        std::optional<std::pair<Vec2, bool>> nearest;
        for (const bool on : {false, true}) {
            const Node* box =
                picture(on ? "main_check_box_0_on.png" : "main_check_box_0_off.png").nearest(words).find();
            const Vec2 at = box ? *pointOnScreen(*box) : Vec2(1e6f, 1e6f);
            if (!nearest || (at - words).length() < (nearest->first - words).length())
                nearest = {at, on};
        }
        return *nearest;
    }
    Vec2 box(TextKey label) { return switchOf(label).first; }
    bool isOn(TextKey label) { return switchOf(label).second; }

    static Finder knob() { return picture("SystemSetting/ui_option_button_2.png"); }
    static Finder shown(int players) { return caption(std::to_string(players)).in(knob()); }

    /// Where the knob shows the count: a point on the track, drawn in from the ends by a hair.
    Vec2 onTrack(int players) {
        const Rect track = waitFor(picture("SystemSetting/ui_option_renshu.png")).worldBox();
        const float half = waitFor(knob()).contentSize().width / 2, travel = track.width - 2 * half - 1;
        return {track.x + half + 0.5f + travel * static_cast<float>(players) / 50, track.centre().y};
    }
    void slideTo(int players) { drag(locate(knob()), onTrack(players)); }

    void expectSwitches(bool music, bool sound, Where where = Where::current()) {
        SCOPED_TRACE(testing::Message() << "from line " << where.line());
        EXPECT_EQ(isOn("music"_key), music);
        EXPECT_EQ(isOn("sound"_key), sound);
    }

    void tapField(size_t index) { tap(node<EditTextFT>().nth(index)); }
};

TEST_F(SettingsJourney, TheSwitchesAndTheSliderOutlastARestartAndTheSliderIsEachAccountsOwn) {
    logIn("veteran");
    openSettings();
    // The first scene's question about sound was answered No.
    expectSwitches(false, false);
    waitFor(shown(20));
    // The group text, fetched from the update host when the settings first open.
    waitFor(caption("Players' group: Vale Wanderers, number 4417 2093. Come and say hello!"));
    screenshot("settings");

    tap(box("music"_key));
    EXPECT_EQ(Audio::musicState(), Music::Playing);
    // The sound effects leave the music alone.
    tap(box("sound"_key));
    tap(box("sound"_key));
    tap(box("sound"_key));
    EXPECT_EQ(Audio::musicState(), Music::Playing);
    expectSwitches(true, true);

    slideTo(0);
    waitFor(shown(0));
    slideTo(50);
    waitFor(shown(50));
    // Where the knob would stick out of the track, a tap leaves it.
    tap(onTrack(0) - Vec2(10, 0));
    waitFor(shown(50));
    slideTo(35);
    waitFor(shown(35));
    EXPECT_EQ(SafeAccountInfor::getCurrenPalyersAmount(), 35);
    tap(picture("main_close_0_normal.png"));
    waitGone(node<SystemSetting>());

    restart();
    logIn("veteran");
    EXPECT_EQ(Audio::musicState(), Music::Playing);
    openSettings();
    expectSwitches(true, true);
    waitFor(shown(35));
    tap(box("music"_key));
    EXPECT_EQ(Audio::musicState(), Music::Stopped);
    EXPECT_FALSE(GlobalSettings::isBGMOn());

    tap(caption("accountManage"_key));
    waitFor(startButton());
    EXPECT_FALSE(sees(node<SystemSetting>()));
    ChannelSdk::getInstance().loginCallBack("newcomer", "newcomer");
    waitFor(caption("newcomer"));
    tap(startButton());
    waitForCity();
    waitFor(caption("Wren").in(node<PlayerInfo>()));
    EXPECT_EQ(server.received<protocol::UserLogOnRequest>().back().openId, "newcomer");

    openSettings();
    expectSwitches(false, true);
    waitFor(shown(20));
}

TEST_F(SettingsJourney, FeedbackIsSentAndLeadsBackToTheSettingsAndAFailureIsToldInRed) {
    logIn("veteran");
    openSettings();
    tap(caption("SystemSetting_Feedback"_key));
    waitFor<Advice>();
    tap(caption("submit"_key));

    tapField(0);
    type("Bridge at Reedmere");
    tap(caption("submit"_key));
    tapField(1);
    type("The old bridge is gone, café too");
    waitFor(caption("33/120"));
    run(0.5f);
    screenshot("settings-feedback");
    EXPECT_TRUE(server.httpHits("/advice/").empty());

    server.answerNextHttp("/advice/", {503, "Closed for the night."});
    tap(caption("submit"_key));
    const auto& failure = static_cast<const TextViewFT&>(waitFor(caption("SystemSetting_AdviceSubmit_Fialure"_key)));
    EXPECT_EQ(failure.style().color, kRed);
    EXPECT_TRUE(sees(caption("Bridge at Reedmere")));

    tap(caption("submit"_key));
    waitForToast("SystemSetting_AdviceSubmit_Succecc"_key);
    waitFor<SystemSetting>();
    EXPECT_FALSE(sees(node<Advice>()));
    const auto sent = server.httpHits("/advice/");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent.back().path, HasSubstr("/advice/veteran/%42%72%69%64%67%65%20%61%74%20"));
    EXPECT_THAT(sent.back().path, HasSubstr("%63%61%66%C3%A9%20%74%6F%6F/"));

    tap(caption("SystemSetting_Feedback"_key));
    tap(caption("comeback"_key));
    waitFor<SystemSetting>();
    waitGone(caption("SystemSetting_AdviceSubmit_Fialure"_key));
    waitGone(caption("SystemSetting_AdviceSubmit_Succecc"_key));
    // A fresh form, which takes no more than its limit.
    tap(caption("SystemSetting_Feedback"_key));
    tapField(1);
    type(std::string(130, 'a'));
    waitFor(caption("120/120"));
    screenshot("settings-feedback-full");
    EXPECT_TRUE(sees(caption(std::string(120, 'a'))));
    tap(picture("main_close_0_normal.png"));
    waitForCity();
    EXPECT_FALSE(sees(node<Advice>()));
}

TEST_F(SettingsJourney, HelpAndAboutScrollOverTheSettingsAndCloseBackToThem) {
    logIn("veteran");
    openSettings();
    const Vec2 account = locate(caption("accountManage"_key));
    for (const auto& [button, words, shot] : {std::tuple("gameHelp"_key, "gameHelpContent"_key, "settings-help"),
                                              std::tuple("gameAbout"_key, "gameAboutContent"_key, "settings-about")}) {
        tap(caption(button));
        waitFor<GameHelp>();
        run(0.5f);
        screenshot(shot);
        // The text starts at the top of its list, and its last line comes to rest at the bottom.
        const Finder page = caption(words);
        EXPECT_NEAR(waitFor(page).worldBox().top(), kList.top(), 1);
        for (int drags = 0; drags < 4; ++drags)
            drag({400, 100}, {400, 400});
        run(1);
        EXPECT_NEAR(waitFor(page).worldBox().y, kList.y, 1);
        screenshot(std::string(shot) + "-end");

        // The page is in the way of the settings' buttons.
        tap(account);
        EXPECT_TRUE(sees(node<GameHelp>()));
        tap(picture("main_close_0_normal.png"));
        waitGone(node<GameHelp>());
        EXPECT_TRUE(sees(node<SystemSetting>()));
    }

    tap(caption("exitGame"_key));
    waitFor(caption("Cmn_QuitDialog"_key));
    tap(caption("Cmn_CANCEL"_key));
    waitGone(caption("Cmn_QuitDialog"_key));

    // The channel's logout leads to the first scene, whose channel here logs the same account in again.
    tap(caption("logout"_key));
    waitFor(startButton());
    EXPECT_FALSE(sees(node<SystemSetting>()));
}

} // namespace
} // namespace support
