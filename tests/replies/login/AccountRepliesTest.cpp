/*
 * Follows an account from logon or registration through nickname and occupation to the creation
 * screen or the city. Requests go out through the shared account flow, replies are fed in by hand,
 * and the tests look at what was sent, stored or shown. The thread through them is requestLocked,
 * which holds back further requests while one is outstanding and has to be released by a refusal.
 */
#include "app/GlobalTick.h"
#include "app/settings/SafeAccountInfor.h"
#include "features/Screens.h"
#include "features/login/GameNetCommController.h"
#include "net/time/GameClock.h"
#include "protocol/community/AccountMessages.h"
#include "replies/ReplyFixture.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture is itself the installed Screens, so opening a screen only records that it happened.
// The destructor uninstalls it, because the pointer would otherwise outlive the object.
class AccountFlow : public ReplyFixture, Screens {
protected:
    AccountFlow() { Screens::install(this); }
    ~AccountFlow() override { Screens::install(nullptr); }

    bool openCharacterCreation() override { return creating = true; }
    bool openCity(int cityId) override {
        city = cityId;
        return true;
    }

    /// The empty key stands for no dialog.
    static void expectDialog(TextKey key) {
        // One matching text in the dialog's ink colour is enough; the dialog may hold others
        // besides.
        const auto shown = support::takeTexts(globalUi().getGlobalDialogNode());
        if (key.empty())
            EXPECT_THAT(shown, IsEmpty());
        else
            EXPECT_THAT(shown, testing::Contains(support::ShownText{text(key), ui::kInk})) << key.name();
    }

    GameNetCommController& flow = accountFlow();
    bool creating = false;
    int city = kNoId;
};

TEST_F(AccountFlow, ASecondLogonIsNeitherSentNorStoredWhileOneIsOutstanding) {
    EXPECT_EQ(flow.gameLogonRequest("ann", "right"), flow.kPending);
    // The second logon gets the same kPending as the first although nothing goes out for it, so
    // the return value doesn't tell them apart. The nickname request is held back as well, leaving
    // one id in the list.
    EXPECT_EQ(flow.gameLogonRequest("bob", "wrong"), flow.kPending);
    flow.gameNickNameRequest("Ann", 0);
    EXPECT_THAT(sent.ids(), ElementsAre(910006));
    EXPECT_EQ(sent.last<UserLogOnRequest>()->openKey, "right");

    receive(UserLogOnReply{kSuccess});
    EXPECT_EQ(SafeAccountInfor::getAccount(), "ann");
    EXPECT_EQ(SafeAccountInfor::getPassword(), "right");
}

TEST_F(AccountFlow, ARefusedLogonSaysWhyAndLetsThePlayerTryAgain) {
    // The list's type is deduced from the first row, which is why only that one spells out
    // std::pair.
    for (const auto& [result, key] :
         {std::pair{-1, "passworderror"_key}, {9988001, "errorUserNamenoValid"_key}, {7, "logoonerror"_key}}) {
        flow.gameLogonRequest("ann", "wrong");
        receive(UserLogOnReply{result});
        expectDialog(key);
        EXPECT_FALSE(flow.requestLocked || net.community.isBuilt());
    }
    // Three sends show that each refusal released the lock for the next round, and none of the
    // refused names was stored.
    EXPECT_EQ(sent.ids().size(), 3u);
    EXPECT_EQ(SafeAccountInfor::getAccount(), "");
}

TEST_F(AccountFlow, ALogonElsewhereWarnsAndCarriesOn) {
    flow.gameLogonRequest("ann", "right");
    receive(UserLogOnReply{UserLogOnReply::kLoggedInElsewhere});
    expectDialog("errornoBeLogin"_key);
    // The warning doesn't stop the logon: the community connection is built and the lock stays on,
    // as no reply has ended the entry yet.
    EXPECT_TRUE(flow.loggedInElsewhere && flow.requestLocked && net.community.isBuilt());
}

TEST_F(AccountFlow, ARegistrationLogsOn) {
    receive(UserRegisterReply{0, "ann", "right"});
    expectDialog("accountexist"_key);
    EXPECT_THAT(sent.ids(), IsEmpty());

    // The test makes no logon request itself, so the name sent here can only come from the
    // registration reply.
    receive(UserRegisterReply{kSuccess, "ann", "right"});
    EXPECT_EQ(sent.last<UserLogOnRequest>().value().userName, "ann");
}

TEST_F(AccountFlow, AnAcceptedNicknameIsFollowedByTheOccupation) {
    // Code 44 has no text and therefore no dialog, yet it must release the lock like the other
    // two.
    for (const auto& [result, key] : {std::pair{-1, "nicknamerepeat"_key}, {-2, "nicknameerror"_key}, {44, {}}}) {
        flow.gameNickNameRequest("Ann", 5);
        receive(CreateNickNameReply{result, "Ann"});
        expectDialog(key);
        EXPECT_FALSE(flow.requestLocked);
    }
    flow.gameNickNameRequest("Ann", 5);
    receive(CreateNickNameReply{kSuccess, "Ann"});
    const auto request = sent.last<SetOccRequest>().value();
    // The single choice 5 passed with the nickname is split into occupation 2 and sex 1.
    EXPECT_EQ(std::pair(request.occupation, request.sex), std::pair(2, 1));
    EXPECT_TRUE(flow.newCharacter);
}

TEST_F(AccountFlow, TheLockNeverOutlastsItsRequest) {
    flow.gameLogonRequest("ann", "right");
    receive(PlayerEnterRoomNotice{0, {}, 5});
    EXPECT_FALSE(flow.requestLocked || GlobalTick::sharedGlobalTick().loggedIn);

    flow.gameLogonRequest("ann", "right");
    // With the community diverted to nothing, the logon reports kCannotConnect and not kPending,
    // although the one before it was never answered. A request that cannot leave must not keep the
    // lock.
    net.community.divert(nullptr);
    EXPECT_EQ(flow.gameLogonRequest("ann", "right"), flow.kCannotConnect);
    flow.gameNickNameRequest("Ann", 0);
    EXPECT_FALSE(flow.requestLocked);
}

TEST_F(AccountFlow, EnteringOpensTheCreationOrTheCityWithItsChat) {
    // Id 2 leads to character creation without a chat connection, while 5 below opens that city
    // and sends one message to the chat center. The time 93000 is 09:30:00.
    receive(PlayerEnterRoomNotice{kSuccess, {20240531, 93000}, 2});
    EXPECT_TRUE(creating && GlobalTick::sharedGlobalTick().loggedIn);
    EXPECT_FALSE(net.chatCenter.isBuilt());
    EXPECT_EQ(CGameClock::sharedGameClock().now().hour, 9);

    receive(PlayerEnterRoomNotice{kSuccess, {}, 5});
    EXPECT_EQ(city, 5);
    EXPECT_THAT(sentToChatCenter.ids(), ElementsAre(620002));
}

} // namespace
} // namespace game
