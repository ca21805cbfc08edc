/*
 * Follows a new account from the intro's four stories through the naming of the hero to the
 * arrival in the city. The names are tried in one sitting, so each refusal must be closed before
 * the next name can be entered, and the last name is the one that creates the hero.
 */
#include "features/login/Nicknames.h"
#include "journeys/CampaignSteps.h"
#include "journeys/QuestSteps.h"
#include "protocol/community/AccountMessages.h"
#include "ui/dialogs/DialogLayer.h"
#include "ui/text/EditTextFT.h"

namespace support {
namespace {

class NewCharacterJourney : public Journey {
protected:
    void submit(std::string_view name) {
        tap(node<EditTextFT>());
        // The field starts with a suggested name and later holds the refused one, so it is emptied
        // before typing. The field is looked up again for each backspace.
        while (!waitFor<EditTextFT>().GetInputText().empty())
            Keyboard::backspace();
        type(name);
        tap(picture("ui_loading_selectrole_createbutton_normal.png"));
    }
    void expectRefusal(std::string_view name, TextKey reason) {
        submit(name);
        waitFor(caption(reason).in(node<DialogLayer>()));
        tap(caption("Cmn_OK"_key));
    }
};

TEST_F(NewCharacterJourney, TheIntroLeadsToANamedHeroWhoArrivesInTheCity) {
    std::vector<int> told;
    // The subscription has to stay alive until the last story ends. It writes into told, which is
    // declared first and therefore outlives it.
    const Subscription ends = observe(notify::kStoryEnd, [&](const IntPayload& story) { told.push_back(story.value); });
    logIn("stranger");
    for (const char* shot : {"intro-opening", "intro-outmatched", "intro-help", "intro-finale"}) {
        waitFor<Story>(kBattlePatience);
        readStory(*this, shot);
    }
    EXPECT_THAT(told, testing::ElementsAre(324, 325, 326, 327));

    tap(picture("ui_loading_selectrole_school6_button.png"));
    EXPECT_NE(waitFor<EditTextFT>().GetInputText(), "");
    screenshot("new-character");
    expectRefusal("", "inputnickname"_key);
    expectRefusal("BigAdmin", "nicknameerror"_key);
    // This character lies beyond U+FFFF and takes four bytes in UTF-8. The steps are written out
    // instead of calling expectRefusal, because the picture must be taken before OK closes the
    // dialog.
    submit("Wren\U0001F409");
    waitFor(caption("nicknameCharacter"_key).in(node<DialogLayer>()));
    screenshot("new-character-unsendable");
    tap(caption("Cmn_OK"_key));
    // The game's font has no snowman, so the name would show as "Wy" over the hero.
    submit("Wy\u2603");
    waitFor(caption("nicknameCharacter"_key).in(node<DialogLayer>()));
    screenshot("new-character-undrawable");
    tap(caption("Cmn_OK"_key));
    // Four names have been refused by now without a single request, so the client itself must have
    // turned them down.
    EXPECT_THAT(server.received<protocol::CreateNickNameRequest>(), testing::IsEmpty());
    expectRefusal("Wren", "nicknamerepeat"_key);

    // A name that is too long cannot even be typed.
    EXPECT_EQ(Nicknames::objectionTo("山中湖水山中a"), "nicknamewarning"_key);
    submit("Bartholomewsson");
    readStory(*this, "arrival");
    const devserver::Player player = server.player("stranger");
    // Of the 15 letters typed, the field kept the first 12. The occupation is 1 although the
    // tapped picture says school6, so the picture's number is not the stored id.
    EXPECT_EQ(std::tie(player.nickname, player.occupation, player.sex), std::tuple("Bartholomews", 1, 1));
    waitFor(tracker());
}

} // namespace
} // namespace support
