/*
 * Runs the friend screen, whose two tabs show one list class over different records: the player's
 * friends, or the results of a search by name. The records stay in the friend controller; a list
 * reads them by index when its table asks for a cell, and notices tell it when to rebuild or sort.
 * Buttons in a row open the details and add or delete a friend, and a touch on a friend's portrait
 * panel opens a chat. Switching tabs drops the old content and builds the new.
 */
#include "screens/social/friends/Friend.h"

#include "app/Notify.h"
#include "app/util/Filter.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "features/social/FriendController.h"
#include "screens/social/ChatField.h"
#include "screens/social/details/FriendDetails.h"
#include "screens/social/friends/FriendChat.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/CustomDialog.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"
#include "ui/images/Pictures.h"
#include "ui/text/EditTextFT.h"
#include "ui/text/Markup.h"
#include "ui/widgets/ClipNode.h"

namespace game {

namespace {

enum ListChild { kTable = 0, kOnlineTip = 2 };
enum RowChild { kRowOfCell = 4, kPortraitPanel = 5 };
enum FriendChild { kListPanel = 2, kSearchPanel = 3 };

// A cell is 3 points taller than its row, which makes the gap between rows.
constexpr Size kRowSize{740, 89}, kCellSize{740, 92}, kPortraitPanelSize{340, 85};
constexpr float kOnlineTipY = kDesignSize.height - 80;
constexpr int kFontSize = 18, kOverlayZ = 1000;

FriendController& friends() {
    return FriendController::sharedFriendController();
}

Ptr<TextViewFT> markup(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       bool outlined = true) {
    const auto segments = CommonMethods::formatMarkup(pattern, arguments);
    return outlined ? CommonMethods::createDiffColorWordAtOneWord(segments, kFontSize)
                    : CommonMethods::createDiffColorWordAtOneWordNoneStrock(segments, kFontSize);
}

} // namespace

// The list tab.

FriendLists::FriendLists(bool search) : m_search(search) {
    if (!search) {
        place(ui::anchored(ui::nineSlice("ui_friend_chat_online.png", {8, 7}, {165, 22}), anchor::kLeft),
              {30, kOnlineTipY});
        updateFriendOnlineTip();
    }
    initTableView();
    // Search results have a notice of their own, so news of the friends leaves a search's table
    // alone.
    listen(notify::kUpdateFriendList, [this] {
        if (!m_search)
            initTableView();
        updateFriendOnlineTip();
    });
    listen(notify::kRefreshFriendList, [this] { refreshFriendList(); });
}

const std::vector<Friends>& FriendLists::records() const {
    return m_search ? friends().searchResults() : friends().friends();
}

void FriendLists::initTableView() {
    if (m_table)
        m_table->removeFromParent();
    TableView::Source source{
        .cellSize = kCellSize,
        .count = [this] { return static_cast<int>(records().size()); },
        .cellAt = [this](TableView& table, int index) { return cellAt(table, index); },
        .touched = [this](TableCell& cell) { linkToChat(cell); },
    };
    // The friends' list is 368 high, four whole cells of 92; the search list shows three and 24
    // points of a fourth.
    const Size size = m_search ? Size(740, 300) : Size(740, 368);
    m_table = place(make<TableView>(size, ScrollView::Flow::TopDown, std::move(source)),
                    m_search ? Vec2(28, 94) : Vec2(28, 24), 0, kTable);
    m_table->setTouchPriority(TouchPriority::kFriends);
}

Ptr<TableCell> FriendLists::cellAt(TableView& table, int index) {
    auto cell = table.emptyCell();
    // The records can shrink while the table stands, as when functionChange clears the search
    // results before it removes the search tab. An index past the end gets an empty cell.
    if (index < static_cast<int>(records().size()))
        cell->place(createFriendListElement(records()[index]), kCellSize.centre(), 4, kRowOfCell);
    return cell;
}

Ptr<Node> FriendLists::createFriendListElement(const Friends& record) {
    auto row = ui::anchored(make<Node>(), anchor::kCentre);
    row->setContentSize(kRowSize);
    row->addChild(ui::anchored(ui::nineSlice("ui_friend_chat_listback.png", {3, 3}, kRowSize), anchor::kBottomLeft));

    const auto panel = row->place(
        ui::anchored(ui::nineSlice("ui_friend_chat_iconback.png", {12, 11}, kPortraitPanelSize), anchor::kLeft),
        {0, kRowSize.height / 2}, 5, kPortraitPanel);
    auto portrait =
        Icons::portraitOrDefault(GamePlayNetController::getPlyaerIconByOCCAndSex(record.occupation, record.sex));
    if (!record.online)
        portrait = CommonMethods::setSpriteGray(*portrait, false);
    const Size face = portrait->contentSize();
    const Vec2 portraitAt(face.width / 2 + 10, kPortraitPanelSize.height / 2 + 2);
    panel->place(portrait, portraitAt);

    // From the portrait's middle, as a found player's row has no bubble to follow.
    Vec2 nameAt = portraitAt + Vec2(face.width + 10, face.height / 2 - 20);
    if (!m_search) {
        // The bubble is placed even when there is no new message, and just hidden: the name is
        // measured from its box, so names line up down the list.
        const auto bubble = panel->place(ui::anchored(ui::sprite("ui_xianjue_qipao.png"), anchor::kBottomLeft),
                                         portraitAt + Vec2(face.width / 2 - 10, -5));
        bubble->setVisible(friends().hasNewMsgAtSpecifiedID(record.dbId));
        const Rect box = bubble->boundingBox();
        nameAt = {box.right() + 10, box.centre().y};
    }
    const auto name =
        panel->place(ui::anchored(markup(text("Friend_Sender_Others"_key), {record.name}), anchor::kLeft), nameAt);
    panel->place(ui::anchored(markup("Y]LV.%d", {record.level}), anchor::kLeft),
                 {name->boundingBox().right() + 15, nameAt.y});
    panel->place(ui::anchored(markup(text("Friend_PlayerFightVIM"_key), {record.fightPower}, false), anchor::kLeft),
                 {nameAt.x, nameAt.y - name->contentSize().height - 10});

    const auto menu = make<Menu>(TouchPriority::kFriendRowMenus);
    // This takes a copy of the record, as the controller's list may be sorted or replaced while
    // the row stands.
    menu->addChild(createMenuSprite("Cmn_ShowDetial"_key, [this, record] { showDetails(record); }));
    // By id, not by row: a line or a friend coming online sorts the list while the dialog is open.
    if (m_search)
        menu->addChild(createMenuSprite("Cmn_AddFriend"_key, [id = record.dbId] { friends().doAddFriend(id); }));
    else
        menu->addChild(createMenuSprite("Cmn_DeleteFriend"_key, [this, id = record.dbId] { askToDelete(id); }));
    // The button's width sets the menu's place: at 100 wide it goes to 740 - 200 + 40 = 580. The
    // width is the first item's, so the items must have been added by now.
    const float buttonWidth = menu->children().front()->contentSize().width;
    menu->alignItemsHorizontally(7);
    row->place(menu, {kRowSize.width - 2 * buttonWidth + 40, kRowSize.height / 2});
    return row;
}

// Wraps the handler so that a tap on a row's button counts as input from the player before the
// handler runs.
Ptr<MenuItem> FriendLists::createMenuSprite(TextKey key, std::function<void()> handler) {
    const auto button = ui::button("main_button_0_normal.png", [handler = std::move(handler)] {
        playerState().idle.noteInput();
        handler();
    });
    ui::addCaption(*button, text(key), kFontSize);
    return button;
}

void FriendLists::showDetails(const Friends& record) {
    friends().showFriendDetails(record.dbId);
    const auto details = make<FriendDetails>(record, m_search);
    const float halfWidth = details->contentSize().width / 2;
    // The details open 20 points from the left edge in a search, and 20 from the right edge in the
    // friends' list.
    place(details, {m_search ? halfWidth + 20 : kDesignSize.width - halfWidth - 20, kDesignSize.height / 2}, kOverlayZ);
}

void FriendLists::askToDelete(int friendId) {
    CustomDialog::showDialogWithNoneCheckBox(
        text("Friend_Sure_DeleteFriend"_key), "Cmn_OK"_key,
        [friendId](bool) {
            friends().doDeleteFriend(friendId);
            CustomDialog::close();
        },
        *this);
}

// The table reports the touched cell, not the spot, so the last touch is tested against the
// portrait panel: in a row 740 wide, its left 340 open the chat. A search result opens none, and a
// cell whose index has outlived its record does nothing.
void FriendLists::linkToChat(TableCell& cell) {
    const Node* row = cell.childByTag(kRowOfCell);
    const Node* panel = row ? row->childByTag(kPortraitPanel) : nullptr;
    if (m_search || !panel || !panel->worldBox().contains(m_table->lastTouch()) ||
        cell.index() >= static_cast<int>(records().size()))
        return;
    playerState().idle.noteInput();
    const int friendId = records()[cell.index()].dbId;
    friends().openChat(friendId);
    addChild(make<FriendChat>(friendId), kOverlayZ);
}

void FriendLists::refreshFriendList() {
    // Sorting comes first, as the reload takes the rows by index.
    friends().sortFriendList();
    if (m_table)
        m_table->reload();
    updateFriendOnlineTip();
}

void FriendLists::updateFriendOnlineTip() {
    if (m_search)
        return;
    // The tip is made anew at each update, so the old one is removed by its tag, or the two would
    // overlap. The first call finds none to remove.
    removeChildByTag(kOnlineTip);
    const auto tip = markup(text("Friend_List_Online_Tip"_key),
                            {friends().countOnlineFriends(), static_cast<int>(friends().friends().size())});
    place(ui::anchored(tip, anchor::kLeft), {30, kOnlineTipY}, 2, kOnlineTip);
}

// The search tab.

FriendSearch::FriendSearch() : FriendLists(true) {
    constexpr Size kClip{kDesignSize.width - 40, kDesignSize.height - 100};
    // The clip is anchored at its bottom left, so taking off half its size centres it, 13 points
    // above the screen's middle.
    const auto clip = place(make<ClipNode>(kClip, anchor::kBottomLeft),
                            Vec2(kDesignSize.width / 2, kDesignSize.height / 2 + 13) - kClip.centre());
    const auto seal = ui::sprite("texture/other/ui_function_abilitybackground.png");
    // The seal is placed by its unscaled size but drawn half as large again, so its foot falls
    // below the clip's edge and is cut off. For a picture 200 high the centre is at 30 and the
    // foot at -120.
    const Size seen = seal->contentSize();
    seal->setScale(1.5f);
    clip->place(seal, {kClip.width - seen.width / 2 - 20, seen.height / 2 - 70});

    m_name = place(ui::anchored(make<EditTextFT>(), anchor::kCentre), {kDesignSize.width / 2, 40}, kOverlayZ);
    dressChatField(*m_name, {12, 2, {5, 0}, TouchPriority::kFriendSearchField, kWhite},
                   ui::nineSlice("ui_friend_chat_inputBox.png", {5, 5}, {280, 32}),
                   text("Cmn_SearchFriend"_key, "Input Name..."));

    const auto search = ui::button("main_button_0_normal.png", [this] { doSearch(); });
    ui::addCaption(*search, text("Cmn_Search"_key), kFontSize, ui::kCream);
    place(ui::menuOf(search, TouchPriority::kFriends - 1),
          {kDesignSize.width / 2 + 140 + 10 + search->contentSize().width / 2, 40});

    listenOnStage(notify::kUpdateFriendSearchList, [this] { initTableView(); });
}

void FriendSearch::doSearch() {
    playerState().idle.noteInput();
    // A name with a space is turned down with a toast and stays in the field to be corrected;
    // another is sent and the field cleared. The results come later, by the notice that rebuilds
    // the table.
    const std::string name = m_name->GetInputText();
    if (Filter::hasSpaceAtContent(name))
        return static_cast<void>(globalUi().showSimpleTextToastByConfigTxt("Cmn_IllegalInput"_key, kRed));
    FriendController::doSearchFriend(name);
    m_name->ClearInputText();
}

void FriendSearch::onExit() {
    m_name->detach();
    FriendLists::onExit();
}

// The screen.

Friend::Friend() {
    addChild(ImageResource::createDefaultBGNode());
    const auto menu = addChild(make<Menu>(TouchPriority::kFriends));
    menu->place(ui::anchored(ui::closeButton([this] { closeSelf(); }), anchor::kTopRight),
                kDesignSize.at(anchor::kTopRight));

    float left = 10;
    for (const auto& [tab, key] :
         {std::pair{kListTab, "Friend_List_Menu"_key}, {kSearchTab, "Friend_Search_Menu"_key}}) {
        const auto toggle = ui::button("main_button_5_normal.png", [this, tab] { functionChange(tab); });
        const Size size = toggle->contentSize();
        menu->place(toggle, {left + size.width / 2, kDesignSize.height - size.height / 2 - 5});
        m_marks[tab] = toggle->place(ui::sprite("main_button_5_selected.png"), size.centre(), -1);
        const auto caption = ui::addCaption(*toggle, text(key), kFontSize, ui::kCream);
        caption->Prepare_Stroke(1, kBlack);
        caption->Make();
        left += size.width + 10;
    }

    m_panels[kListTab] =
        place(ui::anchored(ui::background(11, {kDesignSize.width - 35, kDesignSize.height - 85}), anchor::kBottomLeft),
              {17, 20}, 2, kListPanel);
    m_panels[kSearchTab] =
        place(ui::anchored(ui::background(11, {kDesignSize.width - 35, kDesignSize.height - 123}), anchor::kLeft),
              {17, kDesignSize.height / 2}, 3, kSearchPanel);
    // This needs the marks and panels of both tabs, so it comes last.
    functionChange(kListTab);
}

void Friend::onEnter() {
    Layer::onEnter();
    // closeSelf posts the matching kFindWayHigh, so the two must stay paired.
    post(notify::kFindWayLow);
}

void Friend::functionChange(Tab tab) {
    playerState().idle.noteInput();
    for (const Tab each : {kListTab, kSearchTab}) {
        m_marks[each]->setVisible(each == tab);
        m_panels[each]->setVisible(each == tab);
    }
    // Done even if the list already shows, so tapping its tab again asks for the friends afresh.
    if (tab == kListTab) {
        friends().clearSearchResults();
        FriendController::askForFriendList();
    }
    // At the first call there is no content yet, so the list is built whatever m_tab holds.
    if (m_content && m_tab == tab)
        return;
    m_tab = tab;
    if (m_content)
        m_content->removeFromParent();
    m_content = tab == kListTab ? make<FriendLists>() : make<FriendSearch>();
    addChild(m_content, 4 + tab, 4 + tab);
}

void Friend::closeSelf() {
    playerState().idle.noteInput();
    // Cleared here as well, since the search tab may be the one showing and the shared controller
    // outlives the screen.
    friends().clearSearchResults();
    Director::instance().SafePopScene();
    post(notify::kFindWayHigh);
}

} // namespace game
