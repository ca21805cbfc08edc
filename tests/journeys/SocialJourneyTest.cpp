#include "features/social/AnnouncementController.h"
#include "journeys/Journey.h"
#include "journeys/harness/OtherPlayer.h"
#include "protocol/chat/ChatCenterMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/FriendMessages.h"
#include "screens/social/Announcement.h"
#include "screens/social/ChatLine.h"
#include "screens/social/DailyAnnouncementLayer.h"
#include "support/Bot.h"
#include "ui/dialogs/DialogLayer.h"
#include "ui/text/EditTextFT.h"

namespace support {
namespace {

using namespace protocol;
using namespace testing;

class SocialJourney : public Journey {
protected:
    // Logs the account in, opens a connection to the chat service and introduces the player there
    // by the dbId and nickname that the server holds. The account must therefore be in its final
    // shape before this is called. Send and read chat through the returned connection.
    OtherPlayer& joinChat(const std::string& account) {
        logInOther(account);
        OtherPlayer& chat = connect(devserver::Service::Chat);
        chat.send(ChatConnectRequest{server.player(account).dbId, server.player(account).nickname});
        return chat;
    }
    void say(std::string_view words) {
        tap(node<EditTextFT>());
        type(words);
        tap(caption("Cmn_Send"_key));
    }
    // Rubs out one character at a time and reads the field afresh after each, so it ends on
    // whatever length the field held. An empty field costs no backspace.
    void clearField() {
        tap(node<EditTextFT>());
        while (!waitFor<EditTextFT>().GetInputText().empty())
            Keyboard::backspace();
    }
    // Collects the lines in the order this connection received them, so tests can compare both the
    // content and the sequence.
    static std::vector<std::string> heardBy(OtherPlayer& chat) {
        std::vector<std::string> lines;
        for (const ChatLineNotice& notice : chat.received<ChatLineNotice>())
            lines.push_back(notice.line);
        return lines;
    }
};

TEST_F(SocialJourney, AChatCentreThatNeverAnswersIsGivenUpAndTheNextLoginChats) {
    // The request is sent during login, so the server has to be told to ignore it beforehand.
    server.ignoreNext(ChatCenterConnectRequest::kId);
    logIn("veteran");
    waitForToast("ConnectServerFailed"_key);
    // Zero here as well means that the client dropped the silent connection, and the next check
    // that it never went on to the chat server.
    EXPECT_EQ(server.connectionCount(devserver::Service::ChatCenter), 0);
    EXPECT_EQ(server.connectionCount(devserver::Service::Chat), 0);

    // Only one request was to be ignored, so the login after the restart gets its answer.
    restart();
    logIn("veteran");
    waitUntil([&] { return server.connectionCount(devserver::Service::Chat) == 1; }, "the chat server's connection");
}

TEST_F(SocialJourney, ALongLineWrapsWholeAndAWhisperReachesOnlyItsAddressee) {
    server.addAccount("ada", kDefaultPassword);
    // Ada becomes a copy of the newcomer but keeps her own dbId and gets her own nickname. Without
    // these the two players could not be told apart, and a whisper to one might count for the
    // other. The twin is copied in the capture, before the edit begins.
    server.editPlayer("ada", [twin = server.player("newcomer")](devserver::Player& ada) {
        const int dbId = ada.dbId;
        ada = twin;
        ada.dbId = dbId;
        ada.nickname = "Ada";
    });
    logIn("veteran");
    OtherPlayer &wren = joinChat("newcomer"), &ada = joinChat("ada");
    wren.send(ChannelChatRequest{0, ChatChannel::World, "Good morning! <#02"});
    waitFor(captionWith("Good morning"));
    screenshot("chat-preview");

    const std::string words = "Café crème, déjà vu and a naïve façade by the lake: 山中的湖水很安静，我们一起去看看吧";
    tap(picture("main_function_chat.png"));
    tap(node<EditTextFT>());
    type(words);
    tap(picture("ui_function_chat_symbolsbutton.png"));
    tap(picture("ui_function_chat_symbol4.png"));
    tap(caption("Cmn_Send"_key));
    const Finder line = node<ChatLine>().holding(captionWith("Café"));
    waitFor(picture("ui_function_chat_symbol4.png").in(line));
    const auto parts = wordsOf(anyCaption().in(line));
    // The row has five labels. The second is the speaker's name, and the last two are the halves
    // of the wrapped text, joined again below.
    ASSERT_THAT(parts, ElementsAre(_, "Aldric", _, _, _));
    // The row breaks at the space before the ideographs, and leaves that space out.
    EXPECT_THAT(parts[3] + " " + parts[4], StartsWith(words));
    for (const Node* label : anyCaption().in(line).all())
        EXPECT_LE(label->worldBox().right(), 774);

    tap(caption("Wren").in(node<ChatLine>()));
    screenshot("chat");
    tap(picture("ui_function_chat_oneonone.png"));
    say("psst");
    waitFor(caption("psst"));
    // The pick served for "psst" only. A name typed by hand does not replace it, so this line is
    // refused and stays in the field.
    say("/Wren again");
    waitForToast("chatPickName"_key);
    screenshot("chat-whisper-without-a-name");
    EXPECT_EQ(waitFor<EditTextFT>().GetInputText(), "/Wren again");
    // A line typed under Private is for one player only: it waits, and says why, unless it is written as a whisper to
    // a picked name.
    clearField();
    say("only for Wren");
    waitForToast("chatPickName"_key);
    screenshot("chat-private-line-without-a-name");
    EXPECT_EQ(waitFor<EditTextFT>().GetInputText(), "only for Wren");
    tap(caption("World"));
    tap(caption("Wren").in(node<ChatLine>().holding(captionWith("Good morning"))));
    tap(picture("ui_function_chat_oneonone.png"));
    // Emptying the field after the pick leaves a chosen name without the slash form. That is why
    // the toast is now chatWhisperForm and not chatPickName.
    clearField();
    say("see you at the lake");
    waitForToast("chatWhisperForm"_key);
    screenshot("chat-whisper-without-a-slash");
    EXPECT_EQ(waitFor<EditTextFT>().GetInputText(), "see you at the lake");
    clearField();
    // No new pick is needed, because the refused line before it did not use up the name.
    say("/Wren see you at the lake");
    waitFor(caption("see you at the lake"));
    // The chosen face travels as "<#04" behind the words. None of the refused lines is in either
    // list, and both whispers are missing from Ada's.
    EXPECT_THAT(heardBy(wren), ElementsAre(_, words + "<#04", "psst", "see you at the lake"));
    EXPECT_THAT(heardBy(ada), ElementsAre(_, words + "<#04"));

    tap(caption("World"));
    wren.send(
        ChannelChatRequest{0, ChatChannel::World, "Come and see how the lanterns float on the lake tonight <#99"});
    const Finder lanterns = node<ChatLine>().holding(captionWith("lanterns"));
    waitFor(lanterns);
    // A code without a face, such as 99, stays in the row as plain words.
    EXPECT_THAT(wordsOf(anyCaption().in(lanterns)), Contains(EndsWith("tonight <#99")));
    screenshot("chat-words");
    tap(picture("ui_function_chat_symbolsbutton.png"));
    screenshot("chat-faces");
}

TEST_F(SocialJourney, ANewcomerCannotChatYet) {
    logIn("newcomer");
    tap(picture("main_function_chat.png"));
    say("hello");
    waitForToast("chatLimitLevel"_key);
    // The client itself turns the line down, so no request reaches the server.
    EXPECT_THAT(server.received<ChannelChatRequest>(), IsEmpty());
}

TEST_F(SocialJourney, ASystemTextScrollsBeforeBroadcastsAndOneQueuedDuringTheFadeIsNotLost) {
    const auto onBanner = [](std::string part) { return captionWith(std::move(part)).in(node<Announcement>()); };
    logIn("veteran");
    server.broadcast(encode(GameAnnouncementNotice{{.firstText = "Wren", .type = 3}}));
    // Sent second, yet awaited first: the system text has to overtake the broadcast about Wren.
    server.broadcast(encode(SystemAnnouncementNotice{"The ferry sails at dusk."}));
    waitFor(onBanner("ferry"));
    run(10);
    screenshot("banner");
    waitFor(onBanner("Wren"));
    // Falling below 200 catches the banner while it is fading, the moment at which a newly queued
    // text could be lost.
    waitUntil([&] { return waitFor(picture("main_broadcast_bg.png")).opacity() < 200; }, "the fade");
    server.broadcast(encode(SystemAnnouncementNotice{"One thing more."}));
    waitFor(onBanner("One thing more"));

    server.cutConnections(devserver::Service::Community);
    waitFor(caption("commonMessageReconnectCommonServer"_key));
    run(4);
    screenshot("banner-under-reconnect");
}

TEST_F(SocialJourney, TheNoticeShowsOncePerLogin) {
    showsDailyNotice = true;
    logIn("veteran");
    waitFor(caption("News from the Vale"));
    screenshot("daily-notice");
    tap(picture("main_close_0_normal.png"));
    // Gives the closed notice five seconds in which it might wrongly come back.
    run(5);
    EXPECT_FALSE(sees(node<DailyAnnouncementLayer>()));

    // A lost connection forces a second login without a restart, and the notice must show again
    // after it.
    server.cutConnections();
    tap(caption("Cmn_OK"_key).in(node<DialogLayer>()));
    logIn("veteran");
    waitFor<DailyAnnouncementLayer>();
}

} // namespace
} // namespace support
