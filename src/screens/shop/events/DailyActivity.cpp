/*
 * Lists the daily events in a table, each row with its hours and either a go button or a disabled
 * picture. cellAt builds a row and asks DailyActivityController whether its event is open at that
 * moment. goButton and icon find the nodes again through tags and take the event's number as its
 * row, so the controller's list has to follow the order of the enum. Pressing a go button asks to
 * enter the event and takes the panel away.
 */
#include "screens/shop/events/DailyActivity.h"

#include "data/player/GamePlayNetController.h"
#include "features/city/ActivityEntry.h"
#include "features/city/FunctionHelper.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Effects.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

constexpr Size kPanelSize{600, 400};
// This gives a table of 560 by 320. Rows are 85 high but their backing only 80, which leaves a gap
// of 5 between them.
constexpr Size kTableSize{kPanelSize.width - 40, kPanelSize.height - 80};
constexpr Size kCellSize{kTableSize.width, 85};
constexpr int kFontSize = 18, kNameFontSize = 22;
constexpr float kTextX = 90;
constexpr float kGlowLapSeconds = 0.7f;

// A new event needs its own case here; a value without one falls through to Peach.
FunctionId functionOf(DailyEvent event) {
    switch (event) {
    case DailyEvent::Peach: return FunctionId::Peach;
    case DailyEvent::WorldBoss: return FunctionId::WorldBoss;
    case DailyEvent::CrossServer: return FunctionId::CrossServer;
    }
    return FunctionId::Peach;
}

// Times are packed as hours times 100 plus minutes: 1230 splits into 1230 / 100 = 12 and 1230 %
// 100 = 30 and reads 12:30. The binding expects exactly two windows for a function.
std::string hoursOf(const DailyFunction& function) {
    const auto [first, second] = function.windows;
    return format("%s %02d:%02d-%02d:%02d %02d:%02d-%02d:%02d", text("Daily_Button_Txt3"_key), first.start / 100,
                  first.start % 100, first.end / 100, first.end % 100, second.start / 100, second.start % 100,
                  second.end / 100, second.end % 100);
}

Ptr<TextViewFT> outlined(std::string_view words, int fontSize, Color color) {
    return TextViewFT::create(words, {.fontSize = fontSize, .color = color, .stroke = {1, kBlack}});
}

} // namespace

DailyActivity::DailyActivity() : Panel(TouchPriority::kDailyActivity, TouchPriority::kDailyActivityClose) {
    const auto root = place(make<Node>(), kDesignSize.centre());
    root->place(ImageResource::createDefaultBGWithSize(kPanelSize), {});
    // With the menu at the centre, its buttons use the same centred coordinates as root: the close
    // button lands at (280, 180).
    menu().setPosition(kDesignSize.centre());
    addButton(ui::greyingCloseButton([this] { close(); }), {kPanelSize.width / 2 - 20, kPanelSize.height / 2 - 20});
    const auto title = ui::label(text("Daily_Title"_key), kNameFontSize, ui::kCream);
    root->place(title, {0, kPanelSize.height / 2 - title->contentSize().height});
    root->place(ui::background(13, {kPanelSize.width - 20, kPanelSize.height - 70}), {0, -18});

    // The count is asked of the controller through a callback, not stored here, and cellAt uses
    // the same list, so an index below the count is in range.
    m_table =
        make<TableView>(kTableSize, ScrollView::Flow::TopDown,
                        TableView::Source{
                            .cellSize = kCellSize,
                            .count = [] { return static_cast<int>(DailyActivityController::dailyFunctions().size()); },
                            .cellAt = [this](TableView& table, int index) { return cellAt(table, index); },
                        });
    m_table->setTouchPriority(TouchPriority::kDailyActivityTable);
    // Counted from the panel's centre this is (-280, -177), which is 20 in from the left edge and
    // 23 above the lower one.
    root->place(m_table, {20 - kPanelSize.width / 2, 23 - kPanelSize.height / 2});
}

// The row node must stay the cell's first child, because goButton and icon reach it through
// front().
Ptr<TableCell> DailyActivity::cellAt(TableView& table, int index) {
    const DailyFunction& function = DailyActivityController::dailyFunctions()[static_cast<size_t>(index)];
    const bool open = DailyActivityController::isTheSpecifiedFunctionOpen(function.event);
    auto cell = table.emptyCell();
    const auto row = cell->place(make<Node>(), kCellSize.centre());
    row->addChild(ui::nineSlice("ui_friend_chat_listback.png", {3, 3}, {kCellSize.width, 80}));

    const auto menu =
        row->place(make<Menu>(TouchPriority::kDailyActivityRows), {kCellSize.width / 2 - 60, 0}, {}, kMenuTag);
    if (open) {
        // The event is captured by value, so the button keeps no hold on the list entry this call
        // refers to.
        const auto go = menu->addChild(
            ui::button("main_button_0_normal.png", [this, event = function.event] { doGetInFunction(event); }));
        go->setTag(index);
        ui::addCaption(*go, text("Daily_Button_Txt1"_key), kFontSize, kWhite, {});
    } else {
        // A closed event gets a plain sprite without a tag, so it can't be pressed and goButton
        // finds nothing.
        const auto closed = menu->addChild(ui::sprite("main_button_0_disable.png"));
        ui::addCaption(*closed, text("Daily_Button_Txt2"_key), kFontSize, kWhite, {});
    }

    // The row's origin is the cell's centre, so the left edge is at -280, the icon starts at -270
    // and the texts at -190.
    const float left = -kCellSize.width / 2;
    const auto icon = row->place(ui::anchored(ui::sprite(function.icon), anchor::kLeft), {10 + left, 0}, {}, kIconTag);
    circleEffectDisplay(*icon, open ? 0 : 1);
    // Each text line hangs from the one above by that line's height, so a change of font size
    // moves the lines below it.
    const auto name = row->place(ui::anchored(outlined(text(function.name), kNameFontSize, ui::kOrange), anchor::kLeft),
                                 {kTextX + left, kCellSize.height / 2 - 20});
    const auto hours = row->place(ui::anchored(outlined(hoursOf(function), kFontSize, ui::kCream), anchor::kLeft),
                                  name->position() - Vec2(0, name->contentSize().height));
    row->place(ui::anchored(ui::label(text(function.tip), kFontSize, ui::kInk), anchor::kLeft),
               hours->position() - Vec2(0, hours->contentSize().height));
    return cell;
}

// Null as well when the table holds no cell for that row.
MenuItem* DailyActivity::goButton(DailyEvent event) const {
    const TableCell* cell = m_table->cellAt(static_cast<int>(event));
    const Node* menu = cell ? cell->children().front()->childByTag(kMenuTag) : nullptr;
    return menu ? menu->childByTag<MenuItem>(static_cast<int>(event)) : nullptr;
}

const Node* DailyActivity::icon(DailyEvent event) const {
    const TableCell* cell = m_table->cellAt(static_cast<int>(event));
    return cell ? cell->children().front()->childByTag(kIconTag) : nullptr;
}

void DailyActivity::circleEffectDisplay(Node& node, int mode) {
    Node* glow = node.childByTag(kGlowTag);
    if (mode == 1) {
        // This stops every action on the node, not only those that belong to the glow.
        node.stopAllActions();
        if (glow)
            glow->removeFromParent();
        return;
    }
    // A glow that is already there is only shown or hidden, so repeated calls with mode 0 don't
    // stack a second one.
    if (glow)
        return glow->setVisible(mode == 0);
    node.addChild(ImageResource::createEffectForFunctionButtonByCircle(node, kGlowLapSeconds), 100, kGlowTag);
}

// The removal comes last, since it may release the panel and the button whose callback is still
// running.
void DailyActivity::doGetInFunction(DailyEvent event) {
    playerState().idle.noteInput();
    askToEnter(functionOf(event));
    removeFromParent();
}

} // namespace game
