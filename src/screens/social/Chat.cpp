/*
 * Runs the chat window and the button it folds into. Incoming lines reach setMsessage, which shows
 * whispers and notices at once and queues the rest; setWorldChannel then puts each in the preview
 * and on its pages. Outgoing text goes through the filter and ChatText::route in sendChat, which
 * yields a message or a reason to refuse it. m_channel holds the open page and m_target the name
 * last picked, set by showNameMenu and cleared by a sent whisper. The faces and the name menu are
 * held weakly and close together in closePopups.
 */
#include "screens/social/Chat.h"

#include "app/Notify.h"
#include "app/text/Encoding.h"
#include "app/util/Filter.h"
#include "data/player/GamePlayNetController.h"
#include "features/city/FunctionHelper.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "features/social/ChatText.h"
#include "protocol/community/FriendMessages.h"
#include "screens/social/ChatField.h"
#include "screens/social/ChatLine.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"
#include "ui/text/EditTextFT.h"
#include "ui/widgets/ClipNode.h"

namespace game {

namespace {

constexpr int kTouchPriority = TouchPriority::kChat;
constexpr Rect kFrame{24, 72, 752, 335}, kMessageArea{26, 74, 748, 331};
constexpr float kTabRow = 430, kInputRow = kMessageArea.y - 35;
constexpr size_t kMaxLines = 20, kMaxInputBytes = 119, kMaxTargetBytes = 47;
constexpr uint32_t kLevelToChat = 20;

} // namespace

// hide() needs the button, the window and the input field, so it follows the three builders.
Chat::Chat() {
    takeTouches(kTouchPriority, Claims::Own);
    buildButton();
    buildWindow();
    buildInput();
    hide();

    listen(notify::kChatLine, [this](const ChatContent& line) { setMsessage(line); });
    // Mission text skips the queue. No tab is made for its channel, so it lands in the preview and
    // on the World page.
    listen(notify::kShowMissionInChat, [this](const MissionChatLine& mission) {
        ChatContent line;
        line.channel = ChatChannel::Mission;
        line.text = mission.text;
        if (!line.text.empty())
            setWorldChannel(line);
    });
    listen(notify::kHideChat, [this] { hide(); });
    // One queued line every half second: ten lines that arrive together take about five seconds to
    // appear.
    schedule("queue", 0.5f, [this] { showNextQueued(); });
}

void Chat::buildButton() {
    m_icon = ui::anchored(ui::button("main_function_chat.png", [this] { show(); }), anchor::kBottomLeft);
    m_button = place(ui::menuOf(m_icon, kTouchPriority - 1), {1, 11});
    // A child of the button, so the preview vanishes with it when the window opens.
    m_preview = m_button->place(make<Node>(), {54, 0});
}

void Chat::buildWindow() {
    m_window = addChild(make<Node>());
    m_window->addChild(ImageResource::createDefaultBGNode());
    m_window->place(ui::background(11, kFrame.size()), kFrame.centre());
    m_pages = m_window->place(make<ClipNode>(kMessageArea.size(), anchor::kBottomLeft), kMessageArea.origin());

    m_controls = m_window->addChild(make<Menu>());
    m_controls->place(ui::anchored(ui::closeButton([this] { hide(); }), anchor::kTopRight),
                      kDesignSize.at(anchor::kTopRight));
    const auto send = ui::standardButton(text("Cmn_Send"_key, "Send"), [this] { sendChat(); });
    m_controls->place(ui::anchored(send, anchor::kRight), {kMessageArea.right(), kInputRow});
    m_controls->place(ui::button("ui_function_chat_symbolsbutton.png", [this] { toggleFaces(); }),
                      {kDesignSize.width - 170, kInputRow});
    addTab(ChatChannel::World, SubFunctionId::WorldChannel, 0);
    addTab(ChatChannel::Private, SubFunctionId::WhisperChannel, 1);
    addTab(ChatChannel::Faction, SubFunctionId::FactionChannel, 2);
    // The tabs must exist by now, since changeChannel uses their markers and pages.
    changeChannel(ChatChannel::World);
}

void Chat::addTab(ChatChannel channel, SubFunctionId function, int column) {
    // The function is checked at each press, not just when the tab is built, so a channel that
    // becomes active later can be entered.
    const auto tab = ui::button("main_button_5_normal.png", [this, channel, function] {
        closePopups();
        if (FunctionHelper::is_can_active_function(function))
            changeChannel(channel);
        else
            FunctionHelper::show_toast_for_2nd_function_active_waring(function);
    });
    const Size size = tab->contentSize();
    m_controls->place(tab, {kMessageArea.x + size.width / 2 + column * (size.width + 10), kTabRow});
    m_tabs[channel] = {tab->place(ui::sprite("main_button_5_selected.png"), size.centre()),
                       m_pages->addChild(make<Node>())};
    FunctionHelper::set_text_on_2nd_function_menu(*tab, function);
    if (!FunctionHelper::is_can_active_function(function))
        FunctionHelper::set_lock_on_2nd_function_menu(*tab);
}

void Chat::buildInput() {
    m_input = m_window->place(ui::anchored(make<EditTextFT>(), anchor::kLeft), {25, 38});
    dressChatField(*m_input, {120, 3, {10, 0}, kTouchPriority - 1, ui::kOutline},
                   ui::nineSlice("main_edit_text_bg.png", {10, 10}, {570, 36}),
                   text("Cmn_WhatDoYouWantToSay"_key, "what do you want to say..."));
}

void Chat::show() {
    m_window->setVisible(true);
    m_button->setVisible(false);
    post(notify::kHideMissionItem);
}

void Chat::hide() {
    closePopups();
    m_input->detach();
    m_window->setVisible(false);
    m_button->setVisible(true);
    post(notify::kShowMissionItem);
}

// With the window hidden the touch is not claimed. A touch within the open faces keeps them up;
// one elsewhere closes both popups.
bool Chat::onTouchBegan(const Touch& touch) {
    if (!m_window->isShown())
        return false;
    post(kPlayerInput);
    if (!m_faces || !m_faces->containsWorldPoint(touch.location))
        closePopups();
    return true;
}

void Chat::onTouchMoved(const Touch& touch) {
    if (m_channel != ChatChannel::World || !kMessageArea.contains(touch.location))
        return;
    Node& page = *m_tabs[m_channel].page;
    // At y 0 the newest line sits at the bottom of the area, and dragging down brings in older
    // ones. A page 900 high in the area of 331 can go down to -569; a page that fits is held at 0.
    const float lowest = std::min(0.f, kMessageArea.height - page.contentSize().height);
    page.setY(std::clamp(page.position().y + touch.delta().y, lowest, 0.f));
}

void Chat::setMsessage(const ChatContent& line) {
    if (line.channel == ChatChannel::Private || line.channel == ChatChannel::Notice)
        setWorldChannel(line);
    else
        m_queue.push_back(line);
}

void Chat::showNextQueued() {
    if (m_queue.empty())
        return;
    setWorldChannel(m_queue.front());
    m_queue.pop_front();
}

// Despite the name it serves every channel: the line goes to the World page and also to the page
// of its own channel, if that has a tab.
void Chat::setWorldChannel(const ChatContent& line) {
    m_preview->removeAllChildren();
    m_preview->addChild(make<ChatLine>(line, ChatLine::kPreview, m_icon->contentSize().width - 60));
    for (const auto& [channel, tab] : m_tabs)
        if (channel == ChatChannel::World || channel == line.channel)
            addLine(*tab.page, line);
}

// Children stand from oldest to newest, so the front one makes room once the page holds 20.
void Chat::addLine(Node& page, const ChatContent& line) {
    if (page.children().size() >= kMaxLines)
        page.children().front()->removeFromParent();
    page.addChild(
        make<ChatLine>(line, ChatLine::kOnPage, kMessageArea.width, std::bind_front(&Chat::showNameMenu, this)));

    // Stacks from the newest line upwards: heights of 20, 40 and 20, newest first, give y 0, 20
    // and 60, and a page height of 80 for onTouchMoved to scroll by.
    float y = 0;
    for (auto newest = page.children().rbegin(); newest != page.children().rend(); ++newest) {
        (*newest)->setY(y);
        y += (*newest)->contentSize().height;
    }
    page.setContentSize({kMessageArea.width, y});
}

// Expects a channel that has a tab, because m_tabs[channel] would otherwise add one with a null
// page. Choosing the open channel again keeps its scroll position.
void Chat::changeChannel(ChatChannel channel) {
    if (std::exchange(m_channel, channel) != channel)
        m_tabs[channel].page->setY(0);
    for (const auto& [tabChannel, tab] : m_tabs) {
        tab.marker->setVisible(tabChannel == channel);
        tab.page->setVisible(tabChannel == channel);
    }
}

void Chat::sendChat() {
    closePopups();
    if (std::cmp_less(playerState().getMainPlayerLevel(), kLevelToChat)) {
        globalUi().showSimpleTextToastByConfigTxt("chatLimitLevel"_key, kRed);
        return;
    }
    if (ChatText::isBlank(m_input->GetInputText()))
        return m_input->ClearInputText();
    // Routing sees the filtered text, and is told whether a name has been picked.
    const auto routed =
        ChatText::route(m_channel, Filter::getInstance().checkContent(m_input->GetInputText()), !m_target.empty());
    // The line stays, to be sent once the player has put it right.
    if (const auto* why = std::get_if<TextKey>(&routed)) {
        globalUi().showSimpleTextToastByConfigTxt(*why, kRed);
        return;
    }
    const auto& line = std::get<ChatText::Outgoing>(routed);
    // Taking m_target empties it, so the next whisper needs a name picked afresh.
    if (line.channel == ChatChannel::Private)
        ChatController::sendMsg_Private(std::exchange(m_target, {}), line.text);
    else
        ChatController::sendMsg(line.channel, line.text);
    m_input->ClearInputText();
}

void Chat::toggleFaces() {
    constexpr Size kSize{240, 180};
    constexpr int kColumns = 4, kRows = 3;
    // Read before closePopups, which clears m_faces; otherwise a second press would open the faces
    // again instead of closing them.
    const bool wasOpen = static_cast<bool>(m_faces);
    closePopups();
    if (wasOpen)
        return;
    // Solid, so that the lines beneath do not show through the faces: the shade that a dark veil gives the paper.
    constexpr Color kFacesShade{100, 74, 51};
    m_faces = m_window->place(make<ColorLayer>(withOpacity(kFacesShade, 255), kSize),
                              {kMessageArea.right() - 30 - kSize.width, kMessageArea.y});
    const auto menu = m_faces->addChild(make<Menu>());
    // Faces count from 1 and fill the grid from the bottom left: i = 5 is face 6, in column 1 of
    // row 1, centred at (90, 90).
    for (int i = 0; i < ChatText::kFaceCount; ++i)
        menu->place(ui::button(ChatLine::facePicture(i + 1), [this, i] { insertFace(i + 1); }),
                    kSize.at({(i % kColumns + 0.5f) / kColumns, (i / kColumns + 0.5f) / kRows}));
}

void Chat::insertFace(int face) {
    const std::string longer = m_input->GetInputText() + ChatText::faceCode(face);
    // A code that would take the text past 119 bytes is left out whole, never cut in half.
    if (longer.size() <= kMaxInputBytes)
        m_input->SetInputText(longer);
    closePopups();
}

void Chat::showNameMenu(const ChatContent& line, const Node& name) {
    constexpr Size kSize{142, 195};
    closePopups();
    // The player's own name opens no menu, nor does a name scrolled out of the message area.
    const Rect box = name.worldBox();
    if (line.senderId == playerState().getMainPlayerDBID() || !box.intersects(kMessageArea))
        return;
    m_target = Encoding::cut(line.senderName, kMaxTargetBytes);

    // The middle of the menu, held so that it stays on screen: a name at y 80 gives 172.5, which
    // puts the menu's bottom at 75.
    const float y = std::clamp(box.y, kSize.height / 2 + 75, kDesignSize.height - kSize.height / 2);
    const auto menu = m_window->place(make<Menu>(), {kMessageArea.x + box.width + 60, y - kSize.height / 2});
    m_nameMenu = menu;
    menu->place(ui::nineSlice("main_tips_bg.png", {20, 20}, kSize), kSize.centre());

    // Parts are stacked from the bottom up, so the last one added, the name, ends on top. A part
    // 30 high at 20 puts the next at 55.
    Vec2 foot(kSize.width / 2, 20);
    const auto stack = [&](Ptr<Node> part) {
        foot.y += menu->place(ui::anchored(std::move(part), anchor::kBottom), foot)->contentSize().height + 5;
    };
    const auto addChoice = [&](std::string_view picture, std::function<void()> choose) {
        const auto button = ui::button("ui_function_chat_titlebutton2.png", [this, choose] {
            closePopups();
            choose();
        });
        button->place(ui::sprite(picture), button->contentSize().centre());
        stack(button);
    };
    addChoice("ui_function_chat_shield.png", [] {});
    addChoice("ui_function_chat_friend.png",
              [this] { NetHub::FriendOperation_Request(protocol::FriendOp::Add, 0, m_target); });
    addChoice("ui_function_chat_oneonone.png", [this] {
        // Replaces whatever was typed with the name between a slash and a space.
        m_input->SetInputText("/" + m_target + " ");
        changeChannel(ChatChannel::Private);
    });
    const auto divider = ui::sprite("main_tips_divide_line.png");
    ui::stretchToWidth(*divider, 134);
    stack(divider);
    stack(ui::label(m_target, 20));
}

// A popup may be gone already, in which case lock() gives null and the pointer is just cleared.
void Chat::closePopups() {
    for (Weak<Node>* popup : {&m_faces, &m_nameMenu})
        if (const auto node = std::exchange(*popup, nullptr).lock())
            node->removeFromParent();
}

} // namespace game
