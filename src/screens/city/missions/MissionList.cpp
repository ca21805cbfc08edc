/*
 * Runs the two tabs of the quest log over one table and one detail page. Each tab keeps its own
 * missions and selected row, and m_tab says which of them the table's callbacks, the page and the
 * actions work on. A refill ends in a page change, which reloads the table and rebuilds the page;
 * a touched row just moves the highlight and rebuilds the page. Giving up sends a request through
 * the mission controller, while finding the way closes the log and hands the controller a target.
 */
#include "screens/city/missions/MissionList.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "engine/scene/Director.h"
#include "features/city/missions/MissionRules.h"
#include "screens/city/missions/MissionPage.h"
#include "screens/city/missions/MissionParts.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

using Mission = SMissionData_Usual;

constexpr Size kCellSize{270, 55};
// Lets select() find the highlight among a cell's children.
constexpr int kHighlightTag = 9;
constexpr float kLeft = 21, kRight = 779, kBottom = 22, kTabsY = 425;

void addTabButton(Menu& menu, const Ptr<MenuItem>& button, float left, TextKey caption) {
    menu.place(ui::anchored(button, anchor::kBottomLeft), {left, kTabsY});
    ui::addCaption(*button, text(caption), 20, ui::kCream);
}

} // namespace

// The table, the tab buttons and the right half must all exist before flushList(), which ends in
// changePage() and uses each of them.
MissionList::MissionList() {
    takeTouches(TouchPriority::kMissions, Claims::Every);
    addChild(ImageResource::createDefaultBGNode());
    const auto left = ui::anchored(ui::sprite("ui_function_quest_background_left.png"), anchor::kBottomLeft);
    m_right = ui::anchored(ui::sprite("ui_function_quest_background_right.png"), anchor::kBottomRight);
    place(m_right, {kRight, kBottom});
    buildTable(place(left, {kLeft, kBottom})->boundingBox());
    buildButtons();
    missionController().questLog = this;
    flushList();
}

void MissionList::buildButtons() {
    const auto menu = addChild(make<Menu>());
    menu->place(ui::anchored(ui::closeButton([this] { closeList(); }), anchor::kTopRight),
                kDesignSize.at(anchor::kTopRight));
    for (Tab* tab : {&m_accepted, &m_available})
        tab->button = ui::button("main_button_5_normal.png", "main_button_5_selected.png", [this, tab] {
            // A press on the open tab is ignored, so its table isn't reloaded.
            if (tab != m_tab)
                changePage(*tab);
        });
    addTabButton(*menu, m_accepted.button, kLeft, "missionAccept"_key);
    // This tab is placed from the first one's right edge, so the first has to be in the menu
    // already.
    addTabButton(*menu, m_available.button, m_accepted.button->boundingBox().right() + 10, "missionUnaccepted"_key);
}

void MissionList::buildTable(const Rect& area) {
    // The callbacks look at m_tab when they are called, so after a change of tab the same table
    // needs no more than a reload.
    TableView::Source source{
        .cellSize = kCellSize,
        .count = [this] { return static_cast<int>(m_tab->missions.size()); },
        .cellAt = [this](TableView& table, int index) { return cellAt(table, index); },
        .touched = [this](TableCell& cell) { select(cell.index()); },
    };
    m_table = make<TableView>(Size(kCellSize.width, area.height), ScrollView::Flow::TopDown, std::move(source));
    place(m_table, {area.centre().x - kCellSize.width / 2, area.y});
}

Ptr<TableCell> MissionList::cellAt(TableView& table, int index) const {
    const Mission& mission = *m_tab->missions[index];
    const Vec2 start(75, kCellSize.height / 2);
    auto cell = table.emptyCell();
    cell->addChild(ui::anchored(ui::sprite("ui_function_quest_taskbutton_normal.png"), anchor::kBottomLeft));
    // The highlight goes into every cell and is just hidden on the others, so select() can move it
    // without building new cells.
    cell->place(ui::sprite("ui_function_quest_taskbutton_push.png"), kCellSize.centre(), 0, kHighlightTag)
        ->setVisible(index == m_tab->selected);
    if (mission.kind == MissionKind::Main)
        cell->place(ui::anchored(ui::sprite("ui_function_quest_icon_1.png"), anchor::kRight), start);

    const auto label = ui::caption(missionKindText(mission.kind) + mission.name, 18);
    // The room is 270 - 75 - 8 = 187 points. A label 220 wide is squeezed to 0.85 of its width,
    // and a shorter one keeps its scale.
    const float room = kCellSize.width - start.x - 8;
    if (label->contentSize().width > room)
        label->setScaleX(room / label->contentSize().width);
    cell->place(ui::anchored(label, anchor::kLeft), start);
    return cell;
}

void MissionList::select(int index) {
    if (index == m_tab->selected)
        return;
    // The exchange stores the new row and yields the old one. Going from row 2 to row 5, the loop
    // visits 2 and hides its highlight, then 5 and shows it. A row that has no cell at the moment
    // is skipped, as cellAt() reads the selection when it builds one.
    for (const int row : {std::exchange(m_tab->selected, index), index})
        if (const TableCell* cell = m_table->cellAt(row))
            cell->childByTag(kHighlightTag)->setVisible(row == index);
    updateRight();
}

void MissionList::flushList() {
    m_accepted.missions.clear();
    // An accepted mission whose id isn't in the table is left out, so a row number here may differ
    // from the position in the controller's list.
    for (const SPlayerMissionData& progress : missionController().accepted)
        if (const Mission* mission = DataTools::getInstance().getMissionDataById(progress.missionId))
            m_accepted.missions.push_back(mission);
    m_accepted.selected = 0;
    m_available.missions = MissionRules::available();
    // The offers keep their row number as long as it exists: with three offers left, row 2 stays
    // and row 3 goes back to 0. An empty list also ends at 0.
    if (m_available.selected >= std::ssize(m_available.missions))
        m_available.selected = 0;
    changePage(*m_tab);
}

void MissionList::changePage(Tab& tab) {
    // flushList() calls this with the tab that is already open. Setting the normal picture first
    // and the selected one second leaves the right picture in that case too.
    m_tab->button->setNormalPicture(ui::sprite("main_button_5_normal.png"));
    m_tab = &tab;
    m_tab->button->setNormalPicture(ui::sprite("main_button_5_selected.png"));
    m_table->reload();
    updateRight();
}

void MissionList::updateRight() {
    MissionPage::Actions actions{.findWay = [this] { findWay(); }};
    // The page takes a missing giveUp to mean a mission on offer, and chooses its wording and
    // buttons by it.
    if (m_tab == &m_accepted)
        actions.giveUp = [this] { giveUp(); };
    m_right->removeAllChildren();
    m_page = m_right->addChild(make<MissionPage>(m_right->contentSize(), shownMission(), actions));
}

const Mission* MissionList::shownMission() const {
    return m_tab->missions.empty() ? nullptr : m_tab->missions[m_tab->selected];
}

void MissionList::giveUp() {
    const Mission* mission = shownMission();
    if (!mission)
        return;
    // A battle guide can't be given up and gets a message instead. For other kinds the page is
    // locked once the request is accepted for sending, which stops a second press until
    // updateRight() builds a new page.
    if (mission->kind == MissionKind::BattleGuide)
        globalUi().showSimpleTextToastByConfigTxt("missionCantUiveup"_key, kRed);
    else if (missionController().sendAcceptMission(mission->id, protocol::MissionOp::Abandon))
        m_page->lockButton();
}

void MissionList::findWay() {
    const Mission* mission = shownMission();
    if (!mission)
        return;
    closeList();
    MissionController& missions = missionController();
    // A mission on offer leads to the NPC who gives it.
    if (m_tab == &m_available)
        return missions.findWay(MissionTarget::of(mission->acceptNpc));
    // An unfinished mission notes in the shared way whether it is a battle guide, then goes on to
    // its target. A finished one leaves that note alone, and goes on only if it can be handed in.
    if (!missions.isCanComplete(*mission))
        missions.way.battleGuideMission = mission->kind == MissionKind::BattleGuide;
    else if (!missions.canHandIn(*mission))
        return;
    missions.findWay(MissionRules::questLogTargetOf(*mission));
}

void MissionList::closeList() {
    Director::instance().SafePopScene();
    post(notify::kFindWayHigh);
    missionController().closeMissionList();
}

} // namespace game
