/*
 * Shows the contest's past champions as pages of cards beside a list of stages. Choosing a stage
 * requests its hall, and the kCrossUpdateHof notice makes initRight build a new page view. That
 * view asks page for its cells, and page asks card for each entry, which is read straight from the
 * shared contest state.
 */
#include "screens/activities/contest/CrossHof.h"

#include "app/Notify.h"
#include "app/config/NetConfig.h"
#include "data/player/CharacterRoster.h"
#include "features/battle/BattleController.h"
#include "features/battle/ContestRules.h"
#include "screens/activities/contest/StageWindow.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

namespace game {

using protocol::SCrossHofInfo;
using namespace ContestRules;

namespace {

constexpr Size kCell{200, 70}, kRow{200, 65};
constexpr Size kPage{535, 385}, kCard{260, 190};
constexpr Color kYellow{253, 254, 5}, kServerGreen{173, 236, 117};

// Returned by reference and read anew at each use, so the page count and the cards follow the list
// as it stands at that moment.
const std::vector<SCrossHofInfo>& hall() {
    return battleController().contest.hallOfFame;
}

/// A row of the card, on its plate beside the portrait.
void addRow(Node& card, Vec2 at, std::optional<std::string> words, Color color) {
    const auto plate = card.place(ui::anchored(ui::sprite("ui_cross_hof_text_bg.png"), anchor::kLeft), at);
    // Without words the plate is still drawn, empty, so the card keeps its three rows.
    if (words)
        plate->place(ui::anchored(ui::shrunkToWidth(ui::caption(*words, 20, color), plate->contentSize().width - 12),
                                  anchor::kLeft),
                     {8, plate->contentSize().height / 2});
}

} // namespace

CrossHof::CrossHof() : StageWindow("crossHof"_key, 215, kCell, {6, 7}) {
    loadStages();
    initRight();
    listen(notify::kCrossUpdateHof, [this] { initRight(); });
}

Ptr<TableCell> CrossHof::stageCell(TableView& table, int stage) const {
    auto cell = table.emptyCell();
    // 6 and 7 repeat the pair given to StageWindow in the constructor; keep them in step.
    const auto row = cell->place(ui::anchored(ui::background(23, kRow), anchor::kBottomLeft), {}, {}, 6);
    row->place(ui::background(24, kRow), kRow.centre(), {}, 7)->setVisible(stage == selectedStage());
    cell->place(ui::caption(format("%d%s", stageLevel(stage), text("crossHofLevel"_key)), 20, ui::kGold), {100, 35}, {},
                5);
    return cell;
}

void CrossHof::stageChosen(int stage) {
    battleController().contest.sendGetHofInfo(stage);
}

void CrossHof::initRight() {
    // Runs once from the constructor and again at each notice, so the former view has to go first
    // or the two would lie on top of each other.
    if (m_pages)
        m_pages->removeFromParent();
    SingleDisplayViewDataSource source{[] { return hallPageCount(hall().size()); }, page};
    m_pages = place(make<SingleDisplayView>(TouchPriority::kContestTables - 1, std::move(source), kPage),
                    Vec2(std::trunc(rightPanel().centre().x), std::trunc(rightPanel().centre().y)), {}, 4);
}

Ptr<TableCell> CrossHof::page(TableView& table, int index) {
    auto cell = table.emptyCell();
    // Cards run left to right, two to a row, from the top down. For k = 3 the column and row are
    // both 1, which gives x = 265 + 5 = 270 and y = 385 - 195 = 190.
    for (int k = 0; k < kHallCardsPerPage; ++k)
        cell->place(ui::anchored(card(index * kHallCardsPerPage + k), anchor::kTopLeft),
                    {(kCard.width + 5) * static_cast<float>(k % 2) + 5,
                     kPage.height - static_cast<float>(k / 2) * (kCard.height + 5)});
    return cell;
}

Ptr<Node> CrossHof::card(int entry) {
    auto card = ui::background(22, kCard);
    const Vec2 middle = kCard.centre();
    // Entries past the end of the list become placeholder cards, which fill up a last page. This
    // check also guards the indexing below.
    if (entry >= std::ssize(hall())) {
        card->place(ui::anchored(ui::caption(text("crossNull"_key), 25, ui::kGold), anchor::kBottom),
                    middle + Vec2(0, 2));
        card->place(ui::anchored(ui::caption(text("crossHofDesc"_key), 15, ui::kCream), anchor::kTop),
                    middle - Vec2(0, 2));
        return card;
    }
    const SCrossHofInfo& player = hall()[static_cast<size_t>(entry)];
    const auto slot =
        card->place(ui::anchored(ImageResource::createNormalSlotIcon(), anchor::kRight), middle - Vec2(25, 0));
    // The slot is anchored at its right edge, so its position isn't its middle; the bounding box
    // gives that.
    const Vec2 slotCentre = slot->boundingBox().centre();
    card->place(ui::sprite("ui_cross_hof_head_wen.png"), slotCentre);
    auto portrait =
        Icons::create_character_icon_sprite(CharacterRoster::getPlyaerIconByOCCAndSex(player.occupation, player.sex));
    // Falls back to a stock icon when there is none for the occupation and sex. If that fails too,
    // the slot stays empty.
    if (!portrait)
        portrait = Icons::create_character_icon_sprite("icon_role_1.jpg");
    if (portrait)
        card->place(portrait, slotCentre);
    const ServerConfig* server = NetConfig::getInstance().getServerConfig(player.serverId);
    // The slot's x is its right edge, 130 - 25 = 105, so the rows start at 110, at heights 125, 95
    // and 65.
    const Vec2 rows{slot->position().x + 5, slot->position().y};
    // A server id without a configuration gives a null pointer, and the row then shows a bare
    // plate.
    addRow(*card, rows + Vec2(0, 30), server ? std::optional(server->name) : std::nullopt, kServerGreen);
    addRow(*card, rows, player.name, kYellow);
    addRow(*card, rows - Vec2(0, 30), format("LV.%d", player.level), ui::kGold);
    const auto count = card->place(ui::sprite("ui_cross_hof_count_backround.png"), middle - Vec2(0, 75));
    ui::addCaption(*count, formatText("crossChampionKeepCount"_key, player.keepCount), 20, kYellow);
    return card;
}

} // namespace game
