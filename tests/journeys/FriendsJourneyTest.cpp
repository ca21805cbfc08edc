/*
 * Drives the friends screens with the veteran as the real client and one or two scripted players
 * on the other side. A twin is first made on the server, then befriended or found by search, and
 * then logged in or joined to the chat, from where it sends lines and requests of its own. Taps go
 * through finders that pick a table row by the name in it, because the rows share the same
 * buttons. Results are read from the client's controller, from the requests that the server
 * received and from what the other player was sent. The client's list follows the server only when
 * it is asked for again, which the tests do by switching from the search tab back to the list.
 */
#include "devserver/features/Characters.h"
#include "features/character/FighttingVimController.h"
#include "features/city/FunctionHelper.h"
#include "features/social/FriendController.h"
#include "journeys/HudSteps.h"
#include "journeys/harness/OtherPlayer.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/FriendMessages.h"
#include "screens/social/ChatLine.h"
#include "screens/social/details/FriendDetails.h"
#include "screens/social/friends/Friend.h"
#include "screens/social/friends/FriendChat.h"
#include "ui/dialogs/CustomDialog.h"
#include "ui/text/EditTextFT.h"
#include "ui/widgets/SlotNode.h"

namespace support {
namespace {

using namespace protocol;
using namespace testing;

constexpr std::string_view kPlayer = "veteran";

/// The second player is scripted on the stand-in's ports: it logs on and joins the chat as a client would.
class FriendsJourney : public Journey {
protected:
    /// A twin of the veteran, with a weapon too, so that every slot of the details holds a piece.
    void addTwin(const std::string& account, const std::string& nickname) {
        // The account must exist before the realm is touched, as at() throws for an unknown one.
        server.addAccount(account, kDefaultPassword);
        server.withRealm([&](devserver::Realm& realm) {
            devserver::Player& twin = realm.accounts.at(account).player;
            // The whole player is copied over the twin, so its own id is put aside and written
            // back. Otherwise two accounts would share one id and no request could tell them
            // apart.
            const int dbId = twin.dbId;
            twin = realm.accounts.at(std::string(kPlayer)).player;
            twin.dbId = dbId;
            twin.nickname = nickname;
            // The copied friends would be one-sided, as none of them lists the twin.
            twin.friends.clear();
            // Several weapons may fit the occupation and level. Each overwrites the one before, so
            // the last fitting one is worn.
            for (const auto& [id, item] : realm.world.tables.items)
                if (item.equipType == EquipType::Weapon && item.IsInOcc(twin.occupation) && item.IsInLevel(twin.level))
                    twin.equipment[static_cast<size_t>(EquipType::Weapon)] = devserver::gridOf(item);
        });
    }
    int32_t idOf(const std::string& account) const { return server.player(account).dbId; }
    void befriend(const std::string& one, const std::string& other) {
        // Friendship is stored on both players, so both are edited. The id is looked up while the
        // lambda is being built, before the edit begins.
        server.editPlayer(one, [id = idOf(other)](devserver::Player& player) { player.friends.push_back(id); });
        server.editPlayer(other, [id = idOf(one)](devserver::Player& player) { player.friends.push_back(id); });
    }
    // The login must come first, and the chat is a second connection. The chat one is returned, so
    // lines are sent and received through it.
    OtherPlayer& joinChat(const std::string& account) {
        logInOther(account);
        OtherPlayer& chat = connect(devserver::Service::Chat);
        chat.send(ChatConnectRequest{idOf(account), server.player(account).nickname});
        return chat;
    }
    /// On the base bar, which is unfolded when it must be.
    Node& friendsIcon() {
        if (!sees(hudIcon(FunctionId::Friends)))
            switchBaseBar(*this);
        return waitFor(hudIcon(FunctionId::Friends));
    }
    void openFriends() {
        tap(locate(node(friendsIcon())));
        waitFor<FriendLists>();
    }
    /// The row of the table that shows this name.
    static Finder rowOf(const std::string& name) {
        return picture("ui_friend_chat_listback.png").in(node<TableCell>().holding(caption(name)));
    }
    // Narrows a part to the cell that holds the name. Without it a finder for a button would match
    // the same button in any row.
    static Finder inRow(const std::string& name, Finder part) {
        return part.in(node<TableCell>().holding(caption(name)));
    }
    // Needs the search tab to be open, since the input field is looked for inside it.
    void search(std::string_view name) {
        tap(node<EditTextFT>().in(node<FriendSearch>()));
        type(name);
        tap(caption("Cmn_Search"_key));
    }
    // The ids are in the order in which the requests came, so a test can check both who was meant
    // and that nothing was asked twice.
    std::vector<int32_t> requested(FriendOp op) const {
        std::vector<int32_t> ids;
        for (const FriendOperationRequest& request : server.received<FriendOperationRequest>())
            if (request.op == op)
                ids.push_back(request.dbId);
        return ids;
    }
    /// Ada, logged on, is the player's one friend, in the open list.
    OtherPlayer& meetAFriend() {
        // The friendship is made before the veteran logs in, so his first list already has Ada.
        // She is logged in before the list is opened, so that she shows as online.
        addTwin("ada", "Ada");
        befriend(std::string(kPlayer), "ada");
        logIn(std::string(kPlayer));
        OtherPlayer& ada = logInOther("ada");
        openFriends();
        waitFor(rowOf("Ada"));
        return ada;
    }
    // Names in the controller's own order, which changes when a line arrives.
    static std::vector<std::string> listedNames() {
        std::vector<std::string> names;
        for (const Friends& listed : FriendController::sharedFriendController().friends())
            names.push_back(listed.name);
        return names;
    }
};

TEST_F(FriendsJourney, TwoPlayersBefriendTalkAndLookAtEachOther) {
    addTwin("ada", "Ada");
    // Wren only exists for now; she joins the chat and becomes a friend near the end.
    addTwin("wren", "Wren");
    logIn(std::string(kPlayer));
    OtherPlayer& ada = joinChat("ada");
    openFriends();
    waitFor(captionWith("Online"));

    tap(caption("Friend_Search_Menu"_key));
    search("Ada");
    waitFor(inRow("Ada", caption("Cmn_AddFriend"_key)));
    screenshot("friends-search");
    tap(inRow("Ada", caption("Cmn_AddFriend"_key)));
    waitForToast("Friend_Oper_Tips8"_key);
    EXPECT_THAT(requested(FriendOp::Add), ElementsAre(idOf("ada")));

    // The list shows the new friend only once it is asked for again.
    tap(caption("Friend_List_Menu"_key));
    waitFor(rowOf("Ada"));
    // No row may have the bubble that marks an unread line, as nobody has written yet.
    EXPECT_FALSE(sees(picture("ui_xianjue_qipao.png").in(node<TableCell>())));
    screenshot("friends-list");

    // A line with accents and faces, which wraps whole in the window.
    tap(inRow("Ada", picture("ui_friend_chat_iconback.png")));
    waitFor<FriendChat>();
    // Holds a face typed as a code, "<#03", and letters of more than one byte, so wrapping and
    // drawing are tried on both.
    const std::string words = "Café crème, déjà vu and a naïve façade by the lake <#03 shall we walk there once more?";
    tap(node<EditTextFT>().in(node<FriendChat>()));
    type(words);
    tap(picture("ui_function_chat_symbolsbutton.png").in(node<FriendChat>()));
    // Picking a face from the panel appends its code to the input. Ada must therefore receive the
    // typed words followed by "<#12".
    tap(picture("ui_function_chat_symbol12.png").in(node<FriendChat>()));
    tap(caption("Cmn_Send"_key).in(node<FriendChat>()));
    const Finder line = node<ChatLine>().in(node<FriendChat>()).holding(captionWith("Café"));
    waitFor(line);
    EXPECT_THAT(ada.received<ChatLineNotice>(), Contains(Field(&ChatLineNotice::line, words + "<#12")));
    // The code typed by hand became a picture, just like the picked one: one picture of each.
    EXPECT_EQ(picture("ui_function_chat_symbol3.png").in(line).all().size(), 1);
    EXPECT_EQ(picture("ui_function_chat_symbol12.png").in(line).all().size(), 1);
    const auto rows = wordsOf(anyCaption().in(line));
    // The sender's caption comes first, so at least two more must follow for the text.
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0], text("Friend_Sender_Me"_key) + " ");
    for (const std::string& row : rows)
        EXPECT_THAT(row, Not(AnyOf(StartsWith(" "), EndsWith("Caf"), EndsWith("naï"))));
    for (const Node* label : anyCaption().in(line).all())
        EXPECT_LE(label->worldBox().right(), 590);

    ada.send(FriendChatRequest{idOf("ada"), idOf(std::string(kPlayer)), "Look, <#07 the moon | and <#99 and <#"});
    const Finder reply = node<ChatLine>().in(node<FriendChat>()).holding(captionWith("moon"));
    waitFor(reply);
    // Only the twelve faces are faces: the rest, and a "|", stay text.
    EXPECT_THAT(wordsOf(anyCaption().in(reply)),
                ElementsAre("Ada: ", MatchesRegex("Look, +the moon \\| and <#99 and <#")));
    EXPECT_EQ(picture("ui_function_chat_symbol7.png").in(reply).all().size(), 1);
    screenshot("friend-chat");
    // The chat and the screen beneath have the same close picture, so the finder is bound to the
    // chat. The second close, further down, needs no such limit once the chat is gone.
    tap(picture("main_close_0_normal.png").in(node<FriendChat>()));
    waitGone(node<FriendChat>());

    // Away from the screen, a line from a friend blinks the icon until it is read.
    tap(picture("main_close_0_normal.png"));
    waitGone(node<Friend>());
    ada.send(FriendChatRequest{idOf("ada"), idOf(std::string(kPlayer)), "Are you there?"});
    // The icon's opacity swings while it blinks, so one moment below 255 is enough.
    waitUntil([&] { return friendsIcon().opacity() < 255; }, "the blinking icon");
    openFriends();
    waitFor(inRow("Ada", picture("ui_xianjue_qipao.png")));
    tap(inRow("Ada", picture("ui_friend_chat_iconback.png")));
    waitFor(captionWith("there?"));
    tap(picture("main_close_0_normal.png").in(node<FriendChat>()));
    run(1);
    // Opening the chat has marked the line as read, and closing it must not bring the mark back.
    EXPECT_FALSE(FriendController::sharedFriendController().hasMsgNotSee());

    // The details: every slot holds a piece, and a page for each pet.
    tap(inRow("Ada", caption("Cmn_ShowDetial"_key)));
    FriendDetails& details = waitFor<FriendDetails>();
    // The dots are awaited before the slots are examined, because the page is only filled after
    // the screen has opened.
    waitUntil([&] { return picture("main_page_on.png").in(node<FriendDetails>()).find() != nullptr; }, "the dots");
    for (const Node* slot : node<SlotNode>().in(node<FriendDetails>()).all())
        EXPECT_TRUE(static_cast<const SlotNode*>(slot)->IsBindedDataNodeAvailable());
    EXPECT_EQ(node<SlotNode>().in(node<FriendDetails>()).all().size(), 6);
    // One lit dot and five unlit make six pages.
    EXPECT_EQ(picture("main_page_off.png").in(node<FriendDetails>()).all().size(), 5);
    screenshot("friend-details");
    // Counted before the drag, so that growth can only come from turning the page.
    const size_t asked = server.received<FriendDetailsRequest>().size();
    dragBy(node<SingleDisplayView>().in(node<FriendDetails>()), {-120, 0});
    waitUntil([&] { return details.currentPage() == 1; }, "the first pet's page");
    waitUntil([&] { return server.received<FriendDetailsRequest>().size() > asked; }, "the pet's details");
    const FriendDetailsRequest pet = server.received<FriendDetailsRequest>().back();
    // A pet is asked for by its id plus an offset, with its owner's id beside it. The plain id
    // would be read as a player's.
    EXPECT_EQ(pet.target, server.player("ada").pets.front().dbId + kPetDetailsOffset);
    EXPECT_EQ(pet.playerDbId, idOf("ada"));
    const int32_t firstPet = server.player("ada").pets.front().dbId;
    // The request's arrival says nothing about the reply, so the pet itself is awaited in the
    // controller before the picture is taken.
    waitUntil([&] { return FriendController::sharedFriendController().details.pet.dbId == firstPet; }, "the pet");
    run(1);
    screenshot("friend-details-pet");
    // A line redraws the rows beneath the details, whose buttons there stay out of reach.
    ada.send(FriendChatRequest{idOf("ada"), idOf(std::string(kPlayer)), "Nice pet"});
    waitFor(inRow("Ada", picture("ui_xianjue_qipao.png")));
    tap(inRow("Ada", caption("Cmn_DeleteFriend"_key)));
    // Gives a dialog time to appear, so that its absence means something.
    run(1);
    EXPECT_FALSE(sees(node<CustomDialog>()));
    tap(picture("main_close_0_normal.png").in(node<FriendDetails>()));
    waitGone(node<FriendDetails>());
    tap(inRow("Ada", picture("ui_friend_chat_iconback.png")));
    waitFor(captionWith("pet"));
    tap(picture("main_close_0_normal.png").in(node<FriendChat>()));
    waitGone(node<FriendChat>());

    // A second friend, whose line sorts the list while the dialog asks about the first.
    OtherPlayer& wren = joinChat("wren");
    befriend(std::string(kPlayer), "wren");
    tap(caption("Friend_Search_Menu"_key));
    // Switching tabs asks for the list again; the client has not heard of the friendship made on
    // the server.
    tap(caption("Friend_List_Menu"_key));
    waitFor(rowOf("Wren"));
    // The order before the line matters: Ada is first now and must be second when the dialog is
    // answered.
    ASSERT_THAT(listedNames(), ElementsAre("Ada", "Wren"));
    tap(inRow("Ada", caption("Cmn_DeleteFriend"_key)));
    waitFor(caption("Friend_Sure_DeleteFriend"_key));
    screenshot("friends-delete-question");
    wren.send(FriendChatRequest{idOf("wren"), idOf(std::string(kPlayer)), "Hello!"});
    // The dialog was opened on the first row, which is now Wren's. A deletion that went by row
    // instead of by id would remove her, and the checks below would show it.
    waitUntil([&] { return listedNames() == std::vector<std::string>{"Wren", "Ada"}; }, "Wren's line first");
    tap(caption("Cmn_OK"_key).in(node<CustomDialog>()));
    waitForToast("Friend_Oper_Tips10"_key);
    EXPECT_THAT(requested(FriendOp::Delete), ElementsAre(idOf("ada")));
    EXPECT_THAT(listedNames(), ElementsAre("Wren"));
    waitGone(rowOf("Ada"));
    // The friendship must end on Ada's side too, not just in the veteran's list.
    EXPECT_THAT(server.player("ada").friends, IsEmpty());
}

TEST_F(FriendsJourney, AFriendWhoLeavesShowsOfflineAndTheLastDeleteLeavesAListThatSearches) {
    OtherPlayer& ada = meetAFriend();
    // The list's count of friends online: 1 now, and 0 after Ada has hung up.
    waitFor(caption("1").in(node<FriendLists>()));
    EXPECT_TRUE(FriendController::sharedFriendController().isTheSpecifiedFriendOnline(idOf("ada")));
    // The fight power that others see of a player is the one on that player's own HUD.
    const FriendOperationReply found =
        ada.send(FriendOperationRequest{FriendOp::Search, 0, server.player(std::string(kPlayer)).nickname})
            .last<FriendOperationReply>();
    EXPECT_EQ(found.found.fightPower, FighttingVimController::sharedFighttingController().calculateCurrentFightVim());

    ada.hangUp();
    tap(caption("Friend_Search_Menu"_key));
    // Hanging up is noticed once the list is asked for again, hence the change of tabs before the
    // wait.
    tap(caption("Friend_List_Menu"_key));
    waitUntil([&] { return !FriendController::sharedFriendController().isTheSpecifiedFriendOnline(idOf("ada")); },
              "Ada offline");
    waitFor(caption("0").in(node<FriendLists>()));
    screenshot("friends-offline");

    tap(caption("Friend_Search_Menu"_key));
    search("Nobody");
    waitForToast("Friend_Oper_Tips1"_key);
    // The toast alone is not enough: a search without a result must leave no row behind.
    EXPECT_FALSE(sees(node<TableCell>().in(node<FriendSearch>())));

    tap(caption("Friend_List_Menu"_key));
    tap(inRow("Ada", caption("Cmn_DeleteFriend"_key)));
    tap(caption("Cmn_OK"_key).in(node<CustomDialog>()));
    waitForToast("Friend_Oper_Tips10"_key);
    waitGone(rowOf("Ada"));
    EXPECT_THAT(listedNames(), IsEmpty());
    // With the list now empty, the search must still draw its result, and Ada is offered as a new
    // friend again although she is offline.
    tap(caption("Friend_Search_Menu"_key));
    search("Ada");
    waitFor(inRow("Ada", caption("Cmn_AddFriend"_key)));
    screenshot("friends-empty-search");
}

TEST_F(FriendsJourney, AListEmptiedByTheOtherPlayerIsRedrawn) {
    OtherPlayer& ada = meetAFriend();
    // Here the deletion comes from the other side, and the veteran touches nothing. His client
    // must learn of it from the server, name Ada in the toast and redraw a list that has no rows
    // left.
    ada.send(FriendOperationRequest{FriendOp::Delete, idOf(std::string(kPlayer)), {}});
    waitForToast(formatText("Friend_Oper_Tips11"_key, "Ada"));
    waitGone(rowOf("Ada"));
    EXPECT_THAT(listedNames(), IsEmpty());
}

} // namespace
} // namespace support
