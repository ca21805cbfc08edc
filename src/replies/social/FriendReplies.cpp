/*
 * Takes the community server's replies on friends and announcements. Handlers first change the
 * data in the friend controller, then post a notification or queue a toast, so a view that redraws
 * on the notification finds the new state. Replies to friend operations go through one entry that
 * sends them on by kind, and splits the player's own operations from those of another player.
 * Announcements go to their own controller, and the system's also to the chat.
 */
#include "app/Notify.h"
#include "app/text/ResultText.h"
#include "features/social/AnnouncementController.h"
#include "features/social/ChatController.h"
#include "features/social/FriendController.h"
#include "protocol/community/FriendMessages.h"
#include "replies/ReplyTable.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

using namespace protocol;

FriendController& friends() {
    return FriendController::sharedFriendController();
}

void Msg_STOC_FriendList_Response(const FriendListReply& reply) {
    // An empty list still comes with two entries, which are nobody.
    const bool empty = reply.total == 0;
    // `total` decides, not the entries: at 0 both are skipped. Otherwise the first is taken as it
    // is and the second only if `hasSecond()` says so, as an odd number of friends leaves it
    // unused.
    if (!empty) {
        friends().addAFriend(reply.first);
        if (reply.hasSecond())
            friends().addAFriend(reply.second);
    }
    // A long list comes in several replies of up to two friends each. Sorting and redrawing wait
    // for the last one, so the table is not redrawn half filled. An empty list counts as finished
    // at once.
    if (empty || reply.isLast()) {
        friends().sortFriendList();
        post(notify::kUpdateFriendList);
    }
}

// A player who was found goes to the list of search results, not to the friend list. On a refusal
// the result code picks the text of the toast, and codes 7 and 8 share one.
void FriendOperation_Search_Response(const FriendOperationReply& reply) {
    if (reply.result == kSuccess) {
        friends().addAFriendToSearchedList(reply.found);
        return post(notify::kUpdateFriendSearchList);
    }
    globalUi().queueToast(resultText(reply.result, {{3, "Friend_Oper_Tips1"_key},
                                                    {5, "Friend_Oper_Tips3"_key},
                                                    {7, "Friend_Oper_Tips5"_key},
                                                    {8, "Friend_Oper_Tips5"_key},
                                                    {9, "Friend_Oper_Tips6"_key},
                                                    {10, "Friend_Oper_Tips12"_key}}),
                          ToastKind::Failure);
}

/// The other player added or deleted this one. An operation of the player's own may still be under way.
void friendshipChangedByOther(const FriendOperationReply& reply) {
    const bool added = reply.op == FriendOp::Add;
    if (!added)
        friends().removeFriendByName(reply.name);
    globalUi().queueToast(formatText(added ? "Friend_Oper_Tips9"_key : "Friend_Oper_Tips11"_key, reply.name),
                          ToastKind::Success);
    // The local list is emptied and asked for anew, and the replies then fill it through
    // `addAFriend`. Without the clearing, the friends already held would be added a second time on
    // top.
    friends().clearFriendList();
    // An empty list has no reply, so the open table is redrawn now.
    post(notify::kUpdateFriendList);
    FriendController::askForFriendList();
}

// `byDbId` is looked at only on success: not 0 means that another player acted. A failure is thus
// taken as the answer to this player's own request, whatever the id says.
void FriendOperation_AddOrDelete_Response(const FriendOperationReply& reply) {
    const bool ok = reply.result == kSuccess;
    if (ok && reply.byDbId != 0)
        return friendshipChangedByOther(reply);
    // The controller is told of a refusal as well as of a success, before any toast. The redraw at
    // the end follows a success only.
    friends().confirmOperation(ok, reply.op, reply.name);
    // Codes 4 and 6 have texts of their own; any other failure gets the last argument, the general
    // text.
    if (!ok)
        return globalUi().queueToast(resultText(reply.result,
                                                {{4, "Friend_Oper_Tips2"_key}, {6, "Friend_Oper_Tips4"_key}},
                                                "Friend_Oper_Tips5"_key),
                                     ToastKind::Failure);
    globalUi().queueToast(text(reply.op == FriendOp::Add ? "Friend_Oper_Tips8"_key : "Friend_Oper_Tips10"_key),
                          ToastKind::Success);
    post(notify::kUpdateFriendList);
}

void Msg_STOC_FriendOperation_Response(const FriendOperationReply& reply) {
    if (reply.op == FriendOp::Search)
        FriendOperation_Search_Response(reply);
    else if (reply.op == FriendOp::Add || reply.op == FriendOp::Delete)
        FriendOperation_AddOrDelete_Response(reply);
}

void Msg_STOC_FriendOnline(const FriendOnlineNotice& notice) {
    friends().setTheSpecifiedFriendOnline(notice.dbId);
    globalUi().queueToast(formatText("Friend_OnlineTip"_key, notice.name), ToastKind::Success);
}

// The details of one friend come as several replies of different content, gathered in `details`.
// Grids and pet ids are stored without a word; the player's and the pet's attributes each post
// their own notification.
void Msg_STOC_FriendDetails_Response(const FriendDetailsReply& reply) {
    SpecifiedFriendDetails& details = friends().details;
    switch (reply.content()) {
    case FriendDetailsReply::Content::None: return;
    case FriendDetailsReply::Content::Grids:
        // Part 0 begins a new set, so the equipment of the friend viewed before is wiped first.
        // Later parts must not do this, or they would erase the ones before them.
        if (reply.part == 0)
            details.equipment.fill({});
        // Each part lands behind the one before: with a `gridCount()` of 6, part 0 fills slots 0
        // to 5 and part 1 slots 6 to 11. This holds only while all parts have the same count.
        std::copy_n(reply.grids.begin(), reply.gridCount(), details.equipment.begin() + reply.part * reply.gridCount());
        details.viewedId = reply.dbId();
        return;
    case FriendDetailsReply::Content::PetIds: details.petIds = reply.petIds; return;
    case FriendDetailsReply::Content::PlayerAttributes:
        details.player = reply.player;
        details.playerSkillId = reply.playerSkillId;
        return post(notify::kUpdateFriendDetails);
    case FriendDetailsReply::Content::PetAttributes:
        details.pet = reply.pet;
        return post(notify::kUpdateFriendOfPetDetails);
    }
}

void Msg_STOC_GameAnnouncement(const GameAnnouncementNotice& notice) {
    AnnouncementController::sharedAnnoucementController().addAnnouncement(notice.broadcast);
}

// The text is given out twice: as an announcement, and as a line in the chat's notice channel with
// an empty sender name, sender id 0 and not marked as the player's own.
void Msg_STOC_GameAnnouncement_System(const SystemAnnouncementNotice& notice) {
    AnnouncementController::sharedAnnoucementController().addAnnouncement_System(notice.text);
    ChatController::receiveMsg(ChatChannel::Notice, {}, notice.text, 0, false);
}

} // namespace

void addFriendReplies(ReplyTables& tables) {
    tables.community.add(Msg_STOC_FriendList_Response);
    tables.community.add(Msg_STOC_FriendOperation_Response);
    tables.community.add(Msg_STOC_FriendOnline);
    tables.community.add(Msg_STOC_FriendDetails_Response);
    tables.community.add(Msg_STOC_GameAnnouncement);
    tables.community.add(Msg_STOC_GameAnnouncement_System);
}

} // namespace game
