/*
 * Builds the frame that the sweep dialogs share and shows their run reports in a list. A factory
 * picks the derived dialog; the base constructor then lays out the window, the list and the
 * controls before the derived constructor adds its own lines. The results live in the battle
 * controller's sweep state, not in the dialog: showRuns sets the number of rows and reloads, and
 * the table then calls cellAt, which asks the derived reportOf for the text. Destroying the dialog
 * empties that shared state.
 */
#include "screens/battle/sweep/BattleOnhook.h"

#include "data/player/GamePlayNetController.h"
#include "engine/widgets/TableView.h"
#include "features/battle/BattleController.h"
#include "screens/battle/sweep/StageSweep.h"
#include "screens/battle/sweep/StarChallengeSweep.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

constexpr Rect kWindow = Rect::centredOn(kDesignSize.centre(), {600, 360});
constexpr Rect kReports{{116, 74}, {280, 292}};
constexpr Size kCellSize{kReports.width - 16, 85};
constexpr float kLinePitch = 20, kColumnWidth = 130;
// Three lines fill a cell: the cell's top is at 83, so they start at 61, 41 and 21, and a fourth
// would start at 1. Two columns of 130 fit in the width of 264.
constexpr int kLinesPerColumn = 3;

} // namespace

// The plan's count is left unset here, as StageSweep writes it when the player starts.
Ptr<BattleOnhook> BattleOnhook::create() {
    const BattleController& battle = battleController();
    return make<StageSweep>(protocol::SweepPlan{static_cast<uint16_t>(battle.currentSceneId),
                                                static_cast<uint16_t>(battle.campaign.mapId),
                                                static_cast<uint16_t>(battle.campaign.stageNumber)});
}

Ptr<BattleOnhook> BattleOnhook::createSweep() {
    SweepState& sweep = battleController().sweep;
    if (!sweep.running)
        return nullptr;
    sweep.dialogOpen = true;
    auto dialog = make<StageSweep>(*sweep.running);
    // The count handed on is one less than the plan's: a plan of 3 resumes with 2 runs to come,
    // and a plan of 1 resumes as not running.
    dialog->resume(sweep.running->count - 1);
    return dialog;
}

Ptr<BattleOnhook> BattleOnhook::createFulong(int floor) {
    battleController().sweep.dialogOpen = true;
    return make<StarChallengeSweep>(floor);
}

// The row count is still 0 while the list is built, so no cell is needed and the pure virtual
// reportOf is not reached before the derived class exists.
BattleOnhook::BattleOnhook() : Panel(TouchPriority::kSweep, Menu::kDefaultPriority) {
    playerState().idle.inBattle = true;
    buildWindow();
    buildList();
    buildControls();
}

// The results are dropped with the dialog, so that the next one does not list them again. The idle
// state's inBattle, set in the constructor, is left as it is.
BattleOnhook::~BattleOnhook() {
    SweepState& sweep = battleController().sweep;
    sweep.stageResults.clear();
    sweep.starChallengeResults.clear();
    sweep.dialogOpen = false;
}

void BattleOnhook::buildWindow() {
    addChild(ImageResource::createDefaultBGWithSize(kWindow.size()));
    place(ui::background(11, {580, 305}), {400, 220});
    place(ui::sprite("ui_guaji_saodang.png"), {400, kWindow.top() - 22});
    addCloseButton({kWindow.right() - 14, kWindow.top() - 18});
}

void BattleOnhook::buildList() {
    place(ui::background(12, kReports.size()), kReports.centre());
    place(ui::caption(text("onhookPromptTitle"_key), 20, ui::kGold), {kReports.centre().x, kReports.top() - 18});
    float y = kReports.top() - 34;
    for (const std::string& line : BattleController::cutText(text("onhookPrompt"_key), kReports.width - 6, 18)) {
        place(ui::anchored(ui::caption(line, 16, ui::kInk), anchor::kTop), {kReports.centre().x, y});
        y -= 18;
    }

    // The list takes what the prompt leaves. With two prompt lines y ends at 296, so the area is
    // 206 high and starts at 82.
    const Rect area{{kReports.x + 8, kReports.y + 8}, {kCellSize.width, y - kReports.y - 16}};
    place(ui::background(14, {area.width + 4, area.height + 4}), area.centre());
    const TableView::Source source{kCellSize, [this] { return m_rows; },
                                   [this](TableView& table, int run) { return cellAt(table, run); }};
    m_list = place(make<TableView>(area.size(), TableView::Flow::TopDown, source), {area.x, area.y});
}

void BattleOnhook::buildControls() {
    place(ui::background(12, kControls.size()), kControls.centre());
    m_autoSellBox = ui::button("main_check_box_0_off.png", [this] { setAutoSell(!isAutoSell()); });
    addButton(m_autoSellBox, {kTextLeft + 18, 166});
    // The mark's visibility is the one record of the choice, so it has to exist before setAutoSell
    // or isAutoSell is called.
    m_checkMark = m_autoSellBox->place(ui::sprite("main_check_box_0_on.png"), m_autoSellBox->contentSize().centre());
    setAutoSell(false);
    addLine(text("onhookAutoSell"_key), 166)->setX(kTextLeft + 44);
    m_startButton =
        addButton(ui::greyingButton(text("onhookSweep"_key), [this] { onStart(); }), {kControls.centre().x, 108});
}

Ptr<TextViewFT> BattleOnhook::addLine(std::string_view words, float y) {
    return place(ui::anchored(ui::caption(words, 20, ui::kInk), anchor::kLeft), {kTextLeft, y});
}

void BattleOnhook::showRuns(size_t count) {
    playerState().idle.noteInput();
    // The row count has to be set before the reload, which reads it through the table's source.
    m_rows = static_cast<int>(count);
    m_list->reload();
    m_list->setContentOffset(m_list->clampedOffset({0, 0}));
}

Ptr<TableCell> BattleOnhook::cellAt(TableView& table, int run) const {
    auto cell = table.emptyCell();
    const auto report = reportOf(run);
    const auto heading = formatText(report ? "onhookBattleCountResult"_key : "onhookBattleCount"_key, run + 1);
    const float top = kCellSize.height - 2;
    cell->place(ui::anchored(ui::caption(heading, 18, ui::kGold), anchor::kTopLeft), {4, top});
    if (!report)
        return cell;

    // What would run into the next cell goes into a second column.
    const float width = std::ssize(*report) > kLinesPerColumn ? kColumnWidth : kCellSize.width;
    // The whole-number division picks the column and the remainder the row: of five lines, the one
    // at index 4 goes to x 130 and y 41, the second row of the second column.
    for (int i = 0; i < std::ssize(*report); ++i) {
        const auto line = ui::shrunkToWidth(ui::caption((*report)[i], 16, ui::kInk), width);
        cell->place(ui::anchored(line, anchor::kTopLeft),
                    {i / kLinesPerColumn * kColumnWidth, top - 2 - (i % kLinesPerColumn + 1) * kLinePitch});
    }
    return cell;
}

void BattleOnhook::close() {
    BattleController& battle = battleController();
    battle.sweep.cooldown = 0;
    battle.campaign.stageMap.call(&StageMapView::unLockButton);
    battle.starChallenge.fulongUnlockButton();
    // Comes last, because leaving the parent may destroy the dialog.
    removeFromParent();
}

} // namespace game
