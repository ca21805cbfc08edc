/*
 * Shows the day's vitality: the tasks with their counts on the left, and on the right a bar of
 * points above the reward tiers. All of it is drawn from VitalityController when the window is
 * built, so the numbers have to be there first. Each list is a table with a single tall cell whose
 * content is made anew whenever the table asks for it. A claim button just sends the request; the
 * answer's notice reloads the right table, which then draws the tier's new state.
 */
#include "screens/shop/vitality/Vitality.h"

#include "app/Notify.h"
#include "app/text/TextResource.h"
#include "app/util/MathUtil.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/DailyRewardRules.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TableView.h"
#include "features/shop/VitalityController.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

using namespace DailyRewardRules;

constexpr Color kHeading{255, 211, 146}, kVipNote{225, 209, 104}, kGain{0, 204, 0};
constexpr Size kFrame{765, 400};
constexpr Rect kLeftBox{24, 22, 325, 388}, kRightBox{354, 22, 423, 388};
constexpr float kBarY = 375, kBarLength = 388, kPointsY = 340;
constexpr float kTaskRow = 25, kTierRow = 70;
// Each cell is as tall as all its rows together, and the rows are placed from its top downwards. A
// list taller than its view scrolls as one piece.
constexpr Size kLeftCell{310, kVitalityTasks.size() * kTaskRow}, kRightCell{405, kVitalityTiers*kTierRow};

// Held weakly, so that this static doesn't keep a closed window alive; lock gives null once the
// window is gone.
Weak<Vitality>& openWindow() {
    static Weak<Vitality> window;
    return window;
}

bool hasText(TextKey key) {
    const std::string* words = TextResource::getInstance().findText(key);
    // A text that is present but empty counts as missing.
    return words && !words->empty();
}

TextKey taskName(size_t task) {
    return TextKey(format("vitalityLeft%d", static_cast<int>(task)));
}

Ptr<TableView> tableOf(Size size, Size cellSize, std::function<Ptr<Node>()> content) {
    TableView::Source source{
        .cellSize = cellSize,
        .count = [] { return 1; },
        .cellAt =
            [content = std::move(content)](TableView& table, int) {
                auto cell = table.emptyCell();
                // The content is built on each request, not stored, which is why a reload shows
                // the controller's current numbers.
                cell->addChild(content());
                return cell;
            },
    };
    return make<TableView>(size, ScrollView::Flow::TopDown, std::move(source));
}

Ptr<Node> tasksCell() {
    const VitalityController& vitality = VitalityController::getInstance();
    auto cell = make<Node>();
    // Stops at the first task without a name, so the tasks after it aren't listed either.
    for (size_t i = 0; i < kVitalityTasks.size() && hasText(taskName(i)); ++i) {
        // y grows upwards, so the first task gets the highest place: with 10 tasks, task 0 has its
        // top at 250 and task 9 at 25.
        const float top = static_cast<float>(kVitalityTasks.size() - i) * kTaskRow;
        const uint32_t count = vitality.taskCounts[i];
        cell->place(ui::anchored(ui::label(text(taskName(i)), 18, ui::kInk), anchor::kTopLeft), {3, top});
        cell->place(ui::anchored(ui::caption(format("%d/%d", count, kVitalityTasks[i].target), 18, ui::kCream),
                                 anchor::kTopLeft),
                    {175, top});
        // The points earned so far, shown once there are any: a count of 3 at 5 points each reads
        // "+15".
        if (count > 0)
            cell->place(
                ui::anchored(ui::caption(format("+%d", count * kVitalityTasks[i].points), 18, kGain), anchor::kTopLeft),
                {255, top});
    }
    return cell;
}

/// What stands at the right of a tier's row: how far it is, that it was taken, or the claim.
void addTierState(Node& row, Menu& menu, int tier, float y) {
    const VitalityController& vitality = VitalityController::getInstance();
    const Vec2 at(400, y);
    // The order of the tests matters: a tier short of its points shows what it needs, whatever its
    // awarded bit says. Reaching the points exactly is enough, so a tier of 50 is open at 50 but
    // not at 49.
    if (vitality.vitality < tierPoints(tier)) {
        row.place(ui::anchored(ui::caption(format("%s%d", text("vitalityTo"_key), tierPoints(tier)), 18, ui::kCream),
                               anchor::kRight),
                  at);
        if (const int vip = tierVipLevel(tier); vip > 0)
            row.place(ui::anchored(
                          ui::caption(format("(VIP%d%s)", vip, text("Cmn_CanReceive"_key, "CanReceive")), 14, kVipNote),
                          anchor::kRight),
                      at - Vec2(0, 20));
    } else if (vitality.awardedBits.test(static_cast<size_t>(tier))) {
        row.place(ui::anchored(ui::caption(text("battleSandtableGetAwarded"_key), 18, ui::kCream), anchor::kRight), at);
    } else {
        // The tier is captured by value, because the button is pressed long after this call has
        // returned. The row stays unchanged until the answer's notice reloads the table.
        auto claim = ui::standardButton(text("battleSandtableAward"_key, "get"), [tier] {
            engine::logLine("Claiming the vitality award of tier %d", tier);
            VitalityController::sendVitalityGetAward(static_cast<uint32_t>(tier));
        });
        // The button goes into the menu and not the row, but takes the same coordinates, as the
        // menu is a child of the cell added without an offset.
        menu.place(ui::anchored(claim, anchor::kRight), at, 0, tier);
    }
}

Ptr<Node> tiersCell() {
    auto cell = make<Node>();
    // Without the words for a tier's states the list stays empty; the caller still gets a valid
    // cell.
    if (!hasText("battleSandtableGetAwarded"_key) || !hasText("battleSandtableAward"_key) || !hasText("vitalityTo"_key))
        return cell;
    const auto menu = cell->addChild(make<Menu>(TouchPriority::kVitalityMenus), 1);
    for (int tier = 0; tier < kVitalityTiers; ++tier) {
        // The middle of the tier's row. With 5 tiers, tier 0 is centred at 315 and tier 4 at 35,
        // and the dividing lines below them lie at 280 and 0.
        const float y = kTierRow * static_cast<float>(kVitalityTiers - tier) - kTierRow / 2;
        const auto money = cell->place(ui::anchored(ui::sprite("ui_vitality_money.png"), anchor::kLeft), {3, y});
        cell->place(ui::anchored(ui::caption(MathUtil::getNumWithSymbolWanLimit(tierMoney(tier)), 18, ui::kGold),
                                 anchor::kLeft),
                    {money->boundingBox().right(), y});
        // Placed from the money icon and not from the amount beside it, so the items line up in a
        // column however long the amounts are.
        const auto item =
            cell->place(ui::anchored(ui::sprite(format("itemIcon/icon_item_%d.jpg", tierItem(tier))), anchor::kLeft),
                        {money->position().x + 125, y});
        // Scaled before its bounding box is read, so that the count stands right beside the
        // smaller icon.
        item->setScale(0.9f);
        cell->place(ui::anchored(ui::caption(format("%d%s", kTierPieces, text("vitalityGe"_key)), 18, ui::kGold),
                                 anchor::kLeft),
                    {item->boundingBox().right(), y});
        addTierState(*cell, *menu, tier, y);
        cell->place(ui::anchored(ui::sprite("ui_vitality_line.png"), anchor::kBottom),
                    {kRightCell.width / 2, kTierRow * static_cast<float>(kVitalityTiers - 1 - tier)});
    }
    return cell;
}

int unfinishedTasks() {
    const VitalityController& vitality = VitalityController::getInstance();
    int unfinished = 0;
    // Goes through all tasks, including those that tasksCell leaves out for want of a name. The
    // comparison adds 1 for a task below its target: 4 of 5 counts, 5 of 5 doesn't.
    for (size_t i = 0; i < kVitalityTasks.size(); ++i)
        unfinished += vitality.taskCounts[i] < kVitalityTasks[i].target;
    return unfinished;
}

} // namespace

Ptr<Vitality> Vitality::createVitality() {
    // While a window is alive, a second request gets that same window back, with the numbers it
    // was built with, instead of a new one.
    if (Ptr<Vitality> open = openWindow().lock())
        return open;
    auto window = make<Vitality>();
    openWindow() = window;
    return window;
}

Vitality::Vitality() : Panel(TouchPriority::kVitality, TouchPriority::kVitalityMenus) {
    initBackground();
    initLeft();
    // Has to run before the listener below is set up, as that one reloads the table that is made
    // here.
    initRight();
    // Only a claim's answer redraws the window: the day's numbers that come while it is open wait for the next one.
    listenOnStage(notify::kVitalityUpdateRight, [this] { m_right->reload(); });
}

void Vitality::initBackground() {
    addChild(ImageResource::createDefaultBGNode());
    const auto plate = place(ui::sprite("main_button_5_selected.png"), {80, 450});
    ui::addCaption(*plate, text("vitalityTitle"_key), 24);
    place(ui::anchored(ui::background(11, kFrame), anchor::kBottom), {kDesignSize.width / 2, 16});
    place(ui::anchored(ui::background(25, kLeftBox.size()), anchor::kBottomLeft), kLeftBox.origin());
    place(ui::anchored(ui::background(25, kRightBox.size()), anchor::kBottomLeft), kRightBox.origin());
    place(ui::anchored(ui::sprite("ui_vitality_tiao.png"), anchor::kTopLeft),
          Vec2(kLeftBox.x, kLeftBox.top()) + Vec2(1, -1));
    addButton(ui::anchored(ui::closeButton([this] { close(); }), anchor::kTopRight), kDesignSize.at(anchor::kTopRight));
}

void Vitality::initLeft() {
    // The number in brackets is counted once, while the window is being built.
    place(ui::anchored(ui::caption(format("%s(%d)", text("vitalityUnfinal"_key), unfinishedTasks()), 18, kHeading),
                       anchor::kLeft),
          {45, 390});
    place(tableOf({310, 340}, kLeftCell, tasksCell), {32, 30});
}

void Vitality::initRight() {
    const VitalityController& vitality = VitalityController::getInstance();
    place(ui::anchored(ui::background(28, {398, 31}), anchor::kLeft), {kRightBox.x + 6, kBarY});
    const GamePlayNetController& player = playerState();
    // An expired VIP counts as level 0, so the bar is measured against the maximum for that level.
    const int vipLevel = player.isVipOutOfTime() ? 0 : static_cast<int>(player.vip.level);
    const float maximum = static_cast<float>(vitalityMaximum(vipLevel));
    // The share is computed in floats, since whole numbers would give 0 for anything short of the
    // maximum. 60 of 120 points fill 194 of the 388, and points above the maximum stop at the full
    // length. With no points the bar is left out.
    if (const float length = std::min(static_cast<float>(vitality.vitality) / maximum * kBarLength, kBarLength);
        length > 0)
        place(ui::anchored(ui::background(27, {length, 18}), anchor::kLeft), {365, kBarY + 2});
    // The caption ends where the points begin.
    constexpr float kPointsX = 465;
    place(ui::anchored(ui::caption(text("vitalityVitality"_key), 18, kHeading), anchor::kRight), {kPointsX, kPointsY});
    place(ui::anchored(ui::caption(std::to_string(vitality.vitality), 18, kGain), anchor::kLeft), {kPointsX, kPointsY});
    place(ui::anchored(ui::label(text("vitalityDesc"_key), 14, ui::kInk), anchor::kRight), {750, kPointsY});
    place(ui::anchored(ui::background(26, {409, 284}), anchor::kBottomLeft), {361, 28});
    // The view is 280 high, which is four rows of 70; further tiers are reached by scrolling. The
    // table is kept in a member for the reload after a claim.
    m_right = place(tableOf({405, 280}, kRightCell, tiersCell), {363, 30}, 0, kRightTableTag);
}

void Vitality::close() {
    // Pops the running scene and doesn't detach the window, so the window has to be shown in a
    // scene pushed for it.
    Director::instance().SafePopScene();
}

} // namespace game
