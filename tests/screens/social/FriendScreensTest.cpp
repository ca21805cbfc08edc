/*
 * Tests the friend lists, the search tab and the chat window with one friend, Ada, who has already
 * written a line. The screens take their data from the shared friend controller, so the fixture
 * fills it before a screen is made and empties it afterwards. Most parts have no getter and are
 * recognised in the node tree by text, frame, size or tag. Taps and new messages then change an
 * open window, which is read again.
 */
#include "app/files/SheetHandle.h"
#include "features/social/FriendController.h"
#include "screens/ScreenFixture.h"
#include "screens/social/ChatLine.h"
#include "screens/social/friends/Friend.h"
#include "screens/social/friends/FriendChat.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int kAda = 77;

/// Ada, a friend online who has said hello.
class FriendScreens : public ScreenFixture {
protected:
    FriendScreens() {
        // The controller is shared and may hold entries from earlier, so it is emptied before Ada
        // is added.
        friends().clearUp();
        friends().addAFriend({.dbId = kAda, .online = true, .level = 60, .fightPower = 100, .name = "Ada"});
        // The search tab shows the list of found players and not the friends, so Ada is entered in
        // both.
        friends().addAFriendToSearchedList({.dbId = kAda, .online = true, .level = 60, .name = "Ada"});
        // This unread line is what brings the bubble on her portrait in the friend list.
        friends().addMessage({.senderId = kAda, .senderName = "Ada", .text = "hello"}, true);
    }
    ~FriendScreens() override { friends().clearUp(); }

    static FriendController& friends() { return FriendController::sharedFriendController(); }

    /// The row's portrait, and the bubble that a new line brings, on their panel.
    static std::pair<const Node*, const Node*> portraitAndBubble(const Node& name) {
        const Node* portrait = nullptr;
        const Node* bubble = nullptr;
        // Looks through the siblings of the name label. Any sprite that is not the bubble counts
        // as the portrait, and a later one replaces an earlier one.
        for (const auto& child : name.parent()->children())
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
                (sprite->frame().name == "ui_xianjue_qipao.png" ? bubble : portrait) = sprite;
        return {portrait, bubble};
    }

    /// None before the face button is first pressed.
    static const Node* facePanel(const Node& chat) {
        // The panel is recognised by its type and its size of 240 by 180, so a change of that size
        // must be made here too.
        for (const auto& child : chat.children())
            if (dynamic_cast<const ColorLayer*>(child.get()) && child->contentSize() == Size(240, 180))
                return child.get();
        return nullptr;
    }

    // Gathers the lines in tree order, which the tests read as oldest first. It appends to the
    // list and does not look inside a line once it has found one.
    static void collectLines(const Node& node, std::vector<const ChatLine*>& lines) {
        if (const auto* line = dynamic_cast<const ChatLine*>(&node))
            return lines.push_back(line);
        for (const auto& child : node.children())
            collectLines(*child, lines);
    }

private:
    SheetHandle m_mainSheet{"texture/package/main.plist"}, m_groundsSheet{"base/texture/base_splice_bg.plist"};
    SheetHandle m_friendSheet{"texture/package/FriendChar.plist"}, m_chatSheet{"texture/package/chat.plist"};
};

TEST_F(FriendScreens, AFriendsNameFollowsTheBubbleOnThePortraitAndAFoundPlayersThePortrait) {
    for (const bool search : {false, true}) {
        // Both branches are turned into Ptr<Node>, because the conditional needs one common type
        // for the two kinds of tab.
        const Ptr<Node> tab = search ? Ptr<Node>(make<FriendSearch>()) : Ptr<Node>(make<FriendLists>());
        scene().addChild(tab);
        step();
        const TextViewFT* name = labelShowing(*tab, "Ada");
        ASSERT_TRUE(name) << search;
        const auto [portrait, bubble] = portraitAndBubble(*name);
        ASSERT_TRUE(portrait) << search;
        const Size face = portrait->contentSize();
        if (search) {
            // A found player's row is measured from the portrait: 10 to the right of it and 20
            // below the middle of its height.
            EXPECT_EQ(name->position(), portrait->position() + Vec2(face.width + 10, face.height / 2 - 20));
        } else {
            ASSERT_TRUE(bubble);
            EXPECT_TRUE(bubble->isVisible());
            EXPECT_EQ(bubble->position(), portrait->position() + Vec2(face.width / 2 - 10, -5));
            const Rect box = bubble->boundingBox();
            // In the friend list the name is measured from the bubble, which itself sits on the
            // portrait, so moving the bubble moves the name as well.
            EXPECT_EQ(name->position(), Vec2(box.right() + 10, box.centre().y));
        }
        tab->removeFromParent();
    }
}

TEST_F(FriendScreens, TheChatOutlinesWhoSpeaksInBlackAndSetsTheFriendsDataAsDrawn) {
    auto& chat = *scene().addChild(make<FriendChat>(kAda));
    step();
    const TextViewFT* speaker = labelShowing(chat, "Ada: ");
    ASSERT_TRUE(speaker);
    EXPECT_EQ(speaker->style().stroke.color, kBlack);

    // Words of many colours are a label of their first colour that carries the others.
    const TextViewFT* name = nullptr;
    // Looks at the window's direct children for exactly "Ada", which keeps it apart from the
    // speaker's "Ada: " in the message area.
    for (const auto& child : chat.children())
        if (const auto* label = dynamic_cast<const TextViewFT*>(child.get()); label && label->GetText() == "Ada")
            name = label;
    const TextViewFT* level = labelShowing(chat, "Level: ");
    ASSERT_TRUE(name && level);
    constexpr float kPanelHeight = 480 - 125;
    // The panel is 355 high, so the name stands at 385, in the strip above it.
    EXPECT_EQ(name->position().y, kPanelHeight + 30);
    EXPECT_EQ(level->position().x, name->position().x - 85);
}

TEST_F(FriendScreens, TheFacesOpenWithTheirCornerOnTheirPointAndAfterwardsCentredOverIt) {
    auto& chat = *scene().addChild(make<FriendChat>(kAda));
    step();
    const auto faces = [&chat] { return facePanel(chat); };
    constexpr Vec2 kFaceButton{550, 37};
    const struct {
        bool shown;
        Vec2 corner;
    } kTaps[] = {{true, {450, 57}}, {false, {330, 57}}, {true, {330, 57}}};
    // The first tap opens the panel with its corner at 450. The second hides it and moves it left
    // by half its width, 450 - 240 / 2 = 330, and the third shows it there without another move.
    for (const auto& tap : kTaps) {
        // The loop's variable is also called tap, so the fixture's function needs this-> to be
        // reached.
        this->tap(kFaceButton);
        ASSERT_TRUE(faces());
        EXPECT_EQ(faces()->isVisible(), tap.shown);
        EXPECT_EQ(faces()->position(), tap.corner);
    }
}

// The send button stands 10 below the face button. Only a touch that the window itself takes closes the faces: one
// between them does, a press of the send button, which its menu takes, does not.
TEST_F(FriendScreens, TheFacesCloseOnATouchBesideThemAndStayOverASend) {
    auto& chat = *scene().addChild(make<FriendChat>(kAda));
    step();
    // The controls have no getter, so they are found by the window's tags: 6 for their menu, 1 for
    // the face button and 2 for the send button.
    const Node* controls = chat.childByTag(6);
    ASSERT_TRUE(controls);
    const Node* faceButton = controls->childByTag(1);
    const Node* send = controls->childByTag(2);
    ASSERT_TRUE(faceButton && send);
    EXPECT_EQ(send->position().y, faceButton->position().y - 10);

    const auto faces = [&chat] { return facePanel(chat); };
    constexpr Vec2 kFaceButton{550, 37};
    // Halfway between the first two faces of the bottom row, which stand 60 apart.
    constexpr Vec2 kBetweenFaces{450 + 60, 57 + 30};
    tap(kFaceButton);
    ASSERT_TRUE(faces() && faces()->isVisible());
    // The point (510, 87) is inside the panel, which covers 450 to 690 across, yet it closes the
    // faces because no face is hit there.
    tap(kBetweenFaces);
    EXPECT_FALSE(faces()->isVisible());
    // Opens the faces again, as the send button has to be pressed while they are showing.
    tap(kFaceButton);
    ASSERT_TRUE(faces()->isVisible());
    tap(send->toWorld(send->contentSize().centre()));
    EXPECT_TRUE(faces()->isVisible());
}

// The message area's foot lies 65.5 points above the window's, 3 inside its panel.
TEST_F(FriendScreens, EachLineTakesTwiceItsWordsHeightAndTheLinesGatherAtTheFootOfTheArea) {
    constexpr float kAreaFoot = 240 - (480 - 125) / 2.f + 3;
    // Forty wide letters and two more words are too long for one row, so this line takes two. It
    // is added before the window is made and thus belongs to its first layout.
    friends().addMessage({.senderId = kAda, .senderName = "Ada", .text = std::string(40, 'w') + " and more"}, true);
    friends().openChat(kAda);
    auto& chat = *scene().addChild(make<FriendChat>(kAda));
    step();
    std::vector<const ChatLine*> lines;
    collectLines(chat, lines);
    ASSERT_EQ(lines.size(), 2u);
    const Rect oldest = lines[0]->worldBox(), newest = lines[1]->worldBox();
    // A line's slot is twice as high as its words, which stand in the middle of it. Words 40 high
    // would take 80 and begin 20 above the foot, at 85.5.
    EXPECT_FLOAT_EQ(newest.y, kAreaFoot + newest.height / 2);
    // The gap is made of the upper quarter of one slot and the lower quarter of the other: with
    // words 20 and 40 high it is 10 + 20 = 30.
    EXPECT_FLOAT_EQ(oldest.y - newest.top(), oldest.height / 2 + newest.height / 2);

    std::vector<float> rowStarts;
    for (const auto& child : lines[1]->children())
        if (dynamic_cast<const TextViewFT*>(child.get()))
            rowStarts.push_back(child->position().x);
    ASSERT_EQ(rowStarts.size(), 2u) << "the long line wraps once";
    EXPECT_EQ(rowStarts[1], rowStarts[0]) << "its second row hangs under the first";

    // A line that arrives while the window is open lifts the lines 50 points less than the area's foot.
    friends().addMessage({.senderId = kAda, .senderName = "Ada", .text = "again"}, true);
    step();
    // The search appends, so without this the two earlier lines would be counted again.
    lines.clear();
    collectLines(chat, lines);
    ASSERT_EQ(lines.size(), 3u);
    const Rect arrived = lines[2]->worldBox();
    // The lift falls short by 65.5 - 50 = 15.5, which is added to the usual place: words 20 high
    // begin at 65.5 + 10 + 15.5 = 91.
    EXPECT_FLOAT_EQ(arrived.y, kAreaFoot + arrived.height / 2 + kAreaFoot - 50);
}

} // namespace
} // namespace game
