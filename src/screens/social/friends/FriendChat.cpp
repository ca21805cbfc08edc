/*
 * Builds the window for one friend's conversation and keeps it scrolled as messages come in. The
 * constructor lays out the panels and the input row, draws the stored messages, and then listens
 * for kFriendChatShowMessages, which appends the newest one. Sending only hands the words to the
 * friend controller; a line is added when that notice arrives. Lines hang downwards from the top
 * of m_content, m_contentHeight is their summed height, and m_offset is how far m_content is
 * raised above the top of the message area, so adding, dragging and gliding all rely on these two
 * values.
 */
#include "screens/social/friends/FriendChat.h"

#include "app/Notify.h"
#include "app/util/Filter.h"
#include "data/player/GamePlayNetController.h"
#include "engine/actions/Action.h"
#include "features/social/ChatText.h"
#include "features/social/FriendController.h"
#include "screens/social/ChatField.h"
#include "screens/social/ChatLine.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"
#include "ui/text/EditTextFT.h"
#include "ui/text/Markup.h"
#include "ui/widgets/ClipNode.h"

namespace game {

namespace {

constexpr int kFontSize = 18;
// Compared with the bytes typed before the face's code is added: a text of 115 still takes a face,
// one of 116 does not.
constexpr size_t kMaxTextWithFace = 115;
constexpr float kGlideSeconds = 0.5f;
constexpr ChatLine::Form kLineForm{kFontSize, 24, 3};
/// A new line is shown this far above the foot of the message area, measured from the window's foot.
constexpr float kNewLineRaise = 50;

FriendController& friends() {
    return FriendController::sharedFriendController();
}

Ptr<TextViewFT> markup(std::string_view pattern, std::initializer_list<FormatArgument> arguments, int fontSize,
                       bool outlined) {
    const auto segments = CommonMethods::formatMarkup(pattern, arguments);
    return outlined ? CommonMethods::createDiffColorWordAtOneWord(segments, fontSize)
                    : CommonMethods::createDiffColorWordAtOneWordNoneStrock(segments, fontSize);
}

} // namespace

FriendChat::FriendChat(int friendId) : m_friendId(friendId), m_ownId(playerState().getMainPlayerDBID()) {
    takeTouches(TouchPriority::kFriendChat, Claims::Every);
    addChild(ImageResource::createDefaultBGNode());
    const auto menu = addChild(make<Menu>(TouchPriority::kFriendChatMenus));
    menu->place(ui::anchored(ui::closeButton([this] { closeSelf(); }), anchor::kTopRight),
                kDesignSize.at(anchor::kTopRight));

    const Friends* record = friends().getAFriendByID(friendId);
    const std::string name = record ? record->name : std::string();
    const auto title = markup(text("Friend_OnlineChat_With"_key), {name}, 30, true);
    place(ui::anchored(title, anchor::kLeft), {kDesignSize.width / 2 - title->contentSize().width / 2, 455}, 0, 0);

    // The two panels share the width: 18 + (width - 230) + 8 + 185 leaves 19 free at the right, so
    // widening one part means narrowing another.
    const Size panelSize(kDesignSize.width - 230, kDesignSize.height - 125);
    const Rect messagePanel({18, kDesignSize.height / 2 - panelSize.height / 2}, panelSize);
    place(ui::anchored(ui::background(11, panelSize), anchor::kBottomLeft), messagePanel.origin());
    const Rect rightPanel({messagePanel.right() + 8, messagePanel.y}, {185, panelSize.height});
    place(ui::anchored(ui::background(11, rightPanel.size()), anchor::kBottomLeft), rightPanel.origin());

    const Size areaSize(panelSize.width - 6, panelSize.height - 6);
    m_messageRect = Rect(messagePanel.origin() + Vec2(3, 3), areaSize);
    m_area = place(make<ClipNode>(areaSize, anchor::kBottomLeft), m_messageRect.origin(), 1);
    m_content = m_area->place(make<Node>(), {0, areaSize.height}, 5, 5);

    const auto controls = addChild(make<Menu>(TouchPriority::kFriendChatMenus), 6, 6);
    const auto faceButton = ui::button("ui_function_chat_symbolsbutton.png", [this] { showFace(); });
    faceButton->setScale(0.75f);
    controls->place(faceButton, {550, 37}, 0, 1);
    // Read after scaling and placing, since both change the box. The send button is placed from
    // it, and onTouchBegan tests touches against it.
    m_faceButtonRect = faceButton->boundingBox();
    const auto send = ui::button("main_button_0_normal.png", [this] { sendMessage(); });
    ui::addCaption(*send, text("Cmn_Send"_key), kFontSize, ui::kCream);
    controls->place(send, {m_faceButtonRect.right() + 20 + send->contentSize().width / 2, 37 - 10}, 0, 2);

    initLeftContent(messagePanel);
    initRightContent(rightPanel);
    initChatMsg();
    listenOnStage(notify::kFriendChatShowMessages, [this] { showMessage(); });
}

void FriendChat::initLeftContent(const Rect& messagePanel) {
    m_input = place(ui::anchored(make<EditTextFT>(), anchor::kLeft), {messagePanel.x + 2, 37}, 4, 4);
    dressChatField(*m_input, {120, 3, {5, 0}, TouchPriority::kFriendChatMenus, kBlack},
                   ui::nineSlice("main_edit_text_bg.png", {10, 10}, {510, 40}),
                   text("Cmn_WhatDoYouWantToSay"_key, "What Do You Want To Say..."));
}

void FriendChat::initRightContent(const Rect& rightPanel) {
    // Without a record this panel stays empty, while the title, with an empty name, and the
    // conversation are still built.
    const Friends* record = friends().getAFriendByID(m_friendId);
    if (!record)
        return;
    const auto name = place(markup(text("Friend_Sender_Others"_key), {record->name}, kFontSize, true),
                            {rightPanel.centre().x, rightPanel.height + 30});
    // The name stands in the middle of a panel 185 wide, so 85 to the left of it is 7.5 inside the
    // panel's edge.
    const float left = name->position().x - 85;
    const auto level =
        place(ui::anchored(markup(text("Friend_PlayerLevel"_key), {record->level}, kFontSize, false), anchor::kLeft),
              {left, name->position().y - name->contentSize().height - 30});
    place(
        ui::anchored(markup(text("Friend_PlayerFightVIM"_key), {record->fightPower}, kFontSize, false), anchor::kLeft),
        {left, level->position().y - level->contentSize().height - 10});
}

// The lines gather at the foot of the message area, the newest lowest.
void FriendChat::initChatMsg() {
    for (const ChatMessage& message : friends().getConversationByIDs(m_friendId).messages)
        addLine(message);
    // Puts the foot of the last line at the foot of the area. With 200 of lines in an area 300
    // high the offset is -100, so they begin 100 below the top; a conversation taller than the
    // area gets a positive offset, which pushes the oldest lines out of sight.
    scrollTo(m_contentHeight - m_messageRect.height);
}

void FriendChat::addLine(const ChatMessage& message) {
    const auto prefixOf = [](std::string_view words, std::string_view mark) {
        return TextViewFT::create(
            words, {.fontSize = kFontSize, .color = CommonMethods::findColorByMark(mark), .stroke = {1, kBlack}});
    };
    // Stays null for a sender who is neither of the two. The friend's name comes from the message
    // itself, so it does not depend on the friend record.
    Ptr<TextViewFT> prefix;
    if (message.senderId == m_ownId)
        prefix = prefixOf(text("Friend_Sender_Me"_key) + " ", "B");
    else if (message.senderId == m_friendId)
        prefix = prefixOf(format("%s: ", message.senderName), "PU");
    const TextStyle style{.fontSize = kFontSize, .color = ui::kInk, .lineGap = 5};
    const auto line = make<ChatLine>(prefix, message.text, style, kLineForm, m_messageRect.width - 30);
    // Each line takes twice the height of its words, which stand in the middle of it.
    const float height = line->contentSize().height;
    m_content->place(line, {0, -m_contentHeight - 1.5f * height});
    m_contentHeight += 2 * height;
}

// Adds just the last message of the conversation, so it counts on one notice for each message. It
// also scrolls to the newest line, wherever the player had dragged the lines.
void FriendChat::showMessage() {
    const FriendConversation talk = friends().getConversationByIDs(m_friendId);
    if (talk.messages.empty())
        return;
    addLine(talk.messages.back());
    scrollTo(lowestOffset());
}

float FriendChat::lowestOffset() const {
    // The area begins 62.5 + 3 = 65.5 above the window's foot, so the newest block rests 65.5 - 50
    // = 15.5 above the foot of the area, a little higher than initChatMsg leaves it.
    return m_contentHeight - m_messageRect.height + m_messageRect.y - kNewLineRaise;
}

bool FriendChat::overflows() const {
    return m_contentHeight > m_messageRect.height;
}

void FriendChat::scrollTo(float offset, float seconds) {
    m_offset = offset;
    const Vec2 place(0, m_messageRect.height + offset);
    // A glide still running would otherwise carry the lines on to its old target.
    m_content->stopAllActions();
    if (seconds > 0)
        m_content->runAction(action::moveTo(seconds, place));
    else
        m_content->setPosition(place);
}

bool FriendChat::onTouchBegan(const Touch& touch) {
    // A touch on the face button is left to showFace. If the panel were hidden here first, the
    // button's toggle would open it again instead of closing it.
    if (!m_faceButtonRect.contains(touch.location))
        hideFace();
    return true;
}

void FriendChat::onTouchMoved(const Touch& touch) {
    if (!m_messageRect.contains(touch.location) || !overflows())
        return;
    m_content->stopAllActions();
    m_offset += touch.delta().y;
    m_content->setY(m_messageRect.height + m_offset);
}

void FriendChat::onTouchEnded(const Touch&) {
    // The check also guards std::clamp, whose lower bound may not exceed its upper one: once the
    // lines overflow, lowestOffset is above 15.5. Lines that fit in the area are not dragged and
    // need no glide.
    if (overflows())
        scrollTo(std::clamp(m_offset, 0.f, lowestOffset()), kGlideSeconds);
}

void FriendChat::sendMessage() {
    playerState().idle.noteInput();
    const std::string words = Filter::getInstance().checkContent(m_input->GetInputText());
    if (friends().isTheSpecifiedFriendOnline(m_friendId))
        friends().sendMessage(m_friendId, words);
    else
        globalUi().showSimpleTextToastByConfigTxt("Friend_Outline_MsgSend_Tip"_key, kRed);
    // Emptied in both cases, so words written to a friend who is offline are not kept.
    m_input->ClearInputText();
}

void FriendChat::showFace() {
    playerState().idle.noteInput();
    constexpr Size kSize{240, 180};
    constexpr Vec2 kAbove{450, 57};
    if (m_faces) {
        // The first showing puts the panel's corner on the point; each later one centres the panel over it.
        m_faces->setVisible(!m_faces->isVisible());
        m_faces->setPosition(kAbove - Vec2(kSize.width / 2, 0));
        return;
    }
    m_faces = place(ui::anchored(make<ColorLayer>(withOpacity(kBlack, 100), kSize), anchor::kBottom), kAbove, 100);
    const auto menu = m_faces->addChild(make<Menu>());
    // Rows of four, 60 apart: face 1 is at (30, 30), face 4 at (210, 30) and face 5 at (30, 90).
    // The panel of 240 by 180 has room for three rows, so more than 12 faces need a larger one.
    for (int face = 1; face <= ChatText::kFaceCount; ++face)
        menu->place(ui::button(ChatLine::facePicture(face), [this, face] { faceCallback(face); }),
                    {30.f + 60 * ((face - 1) % 4), 30.f + 60 * ((face - 1) / 4)});
}

void FriendChat::hideFace() {
    if (m_faces)
        m_faces->setVisible(false);
}

void FriendChat::faceCallback(int face) {
    const std::string& typed = m_input->GetInputText();
    // A text that is too long stays as it is, but the panel closes all the same.
    if (typed.size() <= kMaxTextWithFace)
        m_input->SetInputText(typed + ChatText::faceCode(face));
    hideFace();
}

void FriendChat::onExit() {
    m_input->detach();
    Layer::onExit();
}

void FriendChat::closeSelf() {
    playerState().idle.noteInput();
    // The notice goes out first, because removal may release the last hold on this window; nothing
    // after it may use a member.
    post(notify::kRefreshFriendList);
    removeFromParent();
}

} // namespace game
